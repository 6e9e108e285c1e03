// The end of a season: what the popup shows for the division reached, and what its reclaim does to the
// cups, the division and the season, and when it reports the end to the web service.
#include <gtest/gtest.h>

#include <string>

#include "leagues/PanelFinishSeason.h"
#include "leagues/SeasonsManager.h"
#include "tests/leagues/LeagueServiceFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace leagues_test {
namespace {

// Runs the season-end popup against a player record and a service whose request paths are logged.
// SetUp builds the menu, a table of divisions and a player in season 3. The tests set cups and
// division, call ShowFinish and let frames run; those that reclaim then compare the player, the
// save pool and the logged paths. A reclaim leaves a stored key behind, and that key decides
// whether the next ShowFinish opens the popup or only repeats the report.
class PanelFinishSeasonTest : public LeagueServiceTest {
  protected:
    void SetUp() override {
        LeagueServiceTest::SetUp();
        MakeMenuUi();
        StartService(R"({"idplayers":8})");
        seasons = gameManager->gameObject()->AddComponent<SeasonsManager>();
        Frame();
        // Ten divisions from 2500 cups up.
        for (int32_t d = 0; d < 10; ++d)
            seasons->seasons.push_back({d, "S" + std::to_string(d), 2500 + 300 * d});
        player->idplayers = 8;
        player->current_season = 3;
        player->season_finish_date = "2026-04-30 00:00:00";
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on with
        // a null popup.
        popup = PanelFinishSeason::Instance();
        ASSERT_NE(popup, nullptr);
    }
    // The whole show, then the reclaim button.
    void ShowAndReclaim() {
        popup->ShowFinish();
        // Forty frames of 0.25 s give the show ten seconds to reach its button. A failed assertion
        // leaves only this helper: Reclaim is skipped, but the calling test goes on to its own
        // checks.
        for (int i = 0; i < 40; ++i) Frame(0.25);
        ASSERT_TRUE(popup->buttonReclaim->activeSelf());
        popup->Reclaim();
    }

    SeasonsManager* seasons = nullptr;
    PanelFinishSeason* popup = nullptr;
};

TEST_F(PanelFinishSeasonTest, TheDivisionsArtAndTextsUseItsTwoDigitNumber) {
    player->current_division = 5;
    player->max_cups_season = 4321;
    popup->ShowFinish();
    // The name pads the division to two digits, as the sprite name does, while the chest title
    // keeps the plain 5.
    EXPECT_EQ(popup->labName->text(), "SeasonsDivision05");
    EXPECT_EQ(popup->labDivisionChest->text(), "SeasonsDivisionTitle 5");
    EXPECT_EQ(popup->labCups->text(), "4321");
    for (int i = 0; i < 40; ++i) Frame(0.25);
    ASSERT_EQ(popup->iconSeason.size(), 4u);
    for (size_t i = 0; i < popup->iconSeason.size(); ++i) {
        EXPECT_EQ(popup->iconSeason[i]->gameObject()->activeSelf(), i == 1) << i;
    }
    EXPECT_EQ(popup->iconSeason[1]->spriteName(), "SeasonIcon05");
}

TEST_F(PanelFinishSeasonTest, TheReclaimSetsTheCupsBackAndReportsOnlyInsideTheSeasons) {
    struct Case {
        const char* what;
        // The record follows the cups held at the end, not the season's peak: with 3000 cups, a
        // peak of 3100 and a record of 2000, the new record is 3000.
        int32_t cups, best, bestSeason;
        int32_t cupsAfter, divisionAfter, seasonAfter, bestSeasonAfter;
        bool reported;
    } cases[] = {
        {"above the threshold", 3000, 3100, 2000, 2500, 0, 3, 3000, true},
        {"best above, current below", 2300, 2700, 2000, 2300, -1, -1, 2300, false},
        {"an earlier best season stays", 3000, 3000, 5000, 2500, 0, 3, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The lock ends with this block, before the frames that bring new requests.
            std::lock_guard lock(mutex);
            paths.clear();
        }
        // Rows one and three end the same season on the same date. With the key of the first still
        // stored, the third show would count as already reclaimed and never offer the button.
        prefs->DeleteKey(PanelFinishSeason::kKeyReclaimed);
        player->current_season = 3;
        player->current_division = 2;
        player->pCups(c.cups);
        player->max_cups_season = c.best;
        player->cups_best_season = c.bestSeason;
        ShowAndReclaim();
        EXPECT_EQ(player->pCups(), c.cupsAfter);
        EXPECT_EQ(player->max_cups_season, c.cupsAfter);
        EXPECT_EQ(player->cups_last_season, c.cups);
        EXPECT_EQ(player->cups_best_season, c.bestSeasonAfter);
        EXPECT_EQ(player->current_division, c.divisionAfter);
        EXPECT_EQ(player->current_season, c.seasonAfter);
        // The pool holds the values as text, so a player outside the divisions is saved as "-1".
        EXPECT_EQ(PoolValue("cups"), std::to_string(c.cupsAfter));
        EXPECT_EQ(PoolValue("current_division"), std::to_string(c.divisionAfter));
        if (c.reported) {
            ASSERT_TRUE(PumpUntil([&] {
                for (const std::string& p : Paths())
                    if (p == "/userFinishSeason.php") return true;
                return false;
            }));
        } else {
            // Drive the saves out; the season's end is not among the requests.
            player->SaveUserForce({});
            // An empty list would pass the loop below without proving anything, so at least one
            // request must have arrived first.
            ASSERT_TRUE(PumpUntil([&] { return !Paths().empty(); }));
            for (const std::string& p : Paths()) EXPECT_NE(p, "/userFinishSeason.php");
        }
    }
}

TEST_F(PanelFinishSeasonTest, ASeasonReclaimedBeforeAStopIsReportedAgainWithoutASecondShow) {
    player->current_division = 1;
    player->pCups(3000);
    player->max_cups_season = 3000;
    ShowAndReclaim();
    // The key joins season and finish date, so another season or another date gives a different
    // key.
    EXPECT_EQ(prefs->GetString(PanelFinishSeason::kKeyReclaimed, ""), "3|2026-04-30 00:00:00");
    ASSERT_TRUE(PumpUntil([&] { return Paths().size() >= 1; }));
    // Three more seconds let the first reclaim's requests drain, so that growth beyond this count
    // comes from the second ShowFinish.
    for (int i = 0; i < 12; ++i) Frame(0.25);
    const size_t before = Paths().size();

    // The same season's end once more, as after a restart that lost the service's answer.
    popup->ShowFinish();
    EXPECT_FALSE(popup->isShowing);
    EXPECT_EQ(player->pCups(), 2500);
    ASSERT_TRUE(PumpUntil([&] { return Paths().size() > before; }));
    EXPECT_EQ(Paths().back(), "/userFinishSeason.php");
}

}  // namespace
}  // namespace leagues_test
