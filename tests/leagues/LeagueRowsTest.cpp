// The rows of the league and ranking screens, the ranking screen's own-row scrolling and league clock, and
// the window maths of the rise popup.
#include <gtest/gtest.h>

#include <string>

#include "core/GameVersionManager.h"
#include "engine/ui/UITable.h"
#include "leagues/LeagueItem.h"
#include "leagues/LeagueRankItem.h"
#include "leagues/LeaguesManager.h"
#include "leagues/PanelChangeLeaguePositions.h"
#include "leagues/PanelRanking.h"
#include "leagues/RankItem.h"
#include "social/PlayerImageFB.h"
#include "tests/leagues/LeagueServiceFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace leagues_test {
namespace {

using Reward = LeaguesManager::RewardLeague;

// Shared ground for the row tests: a menu UI, a two-league table and one league row built under
// the UI root. The rows take their zones and rewards from the manager's table by the player's
// current_league, so a test sets that field before it calls Setup.
class LeagueRowsTest : public LeagueServiceTest {
  protected:
    void SetUp() override {
        LeagueServiceTest::SetUp();
        MakeMenuUi();
        leagues = gameManager->gameObject()->AddComponent<LeaguesManager>();
        Frame();
        // League 0: 5 up, nobody down, two rewards; league 1: 3 up, 10 down.
        LeaguesManager::League first;
        first.positionsUp = 5;
        // The values are rarity, number of cards, coins and gems. The first reward has both coins
        // and gems to show which of them wins; the second has gems alone.
        first.listRewards = {Reward{Structs::CardRarity::Epic, 2, 300, 7},
                             Reward{Structs::CardRarity::Rare, 1, 0, 4}};
        LeaguesManager::League second;
        second.positionsUp = 3;
        second.positionsDown = 10;
        // The reward exists but holds nothing, which differs from a place that has no reward entry
        // at all.
        second.listRewards = {Reward{Structs::CardRarity::Common, 0, 0, 0}};
        leagues->leagues = {first, second};
        player->idplayers = 77;
        row = LeagueRankItem::Build(uiRoot, "Row", 1);
    }

    // The default id 5 is not the player's 77, so a row belongs to somebody else unless a test
    // passes 77.
    LeaguePosition Row(int32_t place, int32_t id = 5) {
        LeaguePosition r;
        r.position = place;
        r.idplayers = id;
        r.nickName = "N" + std::to_string(id);
        r.goals = place * 2;
        return r;
    }

    LeaguesManager* leagues = nullptr;
    LeagueRankItem* row = nullptr;
};

TEST_F(LeagueRowsTest, ALeagueRowShowsItsZoneMarkAndThePlacesReward) {
    struct Case {
        const char* what;
        int32_t league, place;
        // `rewards` is about the whole grid, `cards` and `resources` about its two halves; a grid
        // can be on with both halves off, as for the reward of nothing.
        bool up, down, rewards, cards, resources;
        const char* resource;
        const char* amount;
    } cases[] = {
        {"promotion place with coins and gems: the coins", 0, 1, true, false, true, true, true, "Spr_Coin",
         "300"},
        {"second reward: gems only", 0, 2, true, false, true, true, true, "Spr_Gem", "4"},
        {"beyond the rewards", 0, 3, true, false, false, false, false, "", ""},
        {"no relegation with positionsDown 0", 0, 50, false, false, false, false, false, "", ""},
        {"a reward of nothing", 1, 1, true, false, true, false, false, "", ""},
        {"last place above the zone", 1, 40, false, false, false, false, false, "", ""},
        {"first place of the zone", 1, 41, false, true, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The zones depend on the league. League 1 relegates 10, and its zone begins at 41, which
        // fits a table of 50: 50 - 10 = 40 is the last place outside it. With 0 down, place 50
        // stays unmarked.
        player->current_league = c.league;
        row->Setup(Row(c.place));
        EXPECT_EQ(row->labPosition->text(), std::to_string(c.place));
        EXPECT_EQ(row->upPosition->activeSelf(), c.up);
        EXPECT_EQ(row->downPosition->activeSelf(), c.down);
        EXPECT_EQ(row->gridRewards->gameObject()->activeSelf(), c.rewards);
        // Under a hidden grid the state of the halves does not matter, so it is not checked.
        if (!c.rewards) continue;
        EXPECT_EQ(row->containerCards->activeSelf(), c.cards);
        EXPECT_EQ(row->containerResources->activeSelf(), c.resources);
        if (c.resources) {
            EXPECT_EQ(row->resourceType->spriteName(), c.resource);
            EXPECT_EQ(row->labResourceAmount->text(), c.amount);
        }
    }
    // The loop ends in league 1, so the league is put back before the card of the first reward is
    // read.
    player->current_league = 0;
    row->Setup(Row(1));
    EXPECT_EQ(row->cardType->spriteName(), "CardEpic");
    EXPECT_EQ(row->labCardAmount->text(), "2");
}

TEST_F(LeagueRowsTest, BackgroundsMarkTheOwnRowAndANegativeIdGetsThePlaceholderPicture) {
    player->current_league = 0;
    row->Setup(Row(3));
    // Places 3 and 4 get different backgrounds, the stripes of the list. The own row replaces its
    // stripe, as the second row at place 4 shows, where only the id differs.
    EXPECT_EQ(row->background->spriteName(), "Ranking2");
    row->Setup(Row(4));
    EXPECT_EQ(row->background->spriteName(), "Ranking1");
    row->Setup(Row(4, 77));
    EXPECT_EQ(row->background->spriteName(), "RankingYou");
    EXPECT_EQ(row->backgroundCups->spriteName(), "CupBgYou");

    row->playerImageFB = row->gameObject()->AddComponent<PlayerImageFB>();
    // A different sprite is put in first, so the placeholder found later must have been written by
    // Setup.
    row->imageFB->spriteName("Someone");
    LeaguePosition filler = Row(9, -3);
    // The filler carries an account id on purpose: the negative player id has to win over it.
    filler.idFB = "12345";
    row->Setup(filler);
    EXPECT_EQ(row->imageFB->spriteName(), "ImageNoFB");
    EXPECT_TRUE(row->playerImageFB->facebookAccount().empty()) << "no picture is asked for a filler row";

    // A forced place keeps the player and follows the place's zone.
    row->Setup(Row(8, 77));
    // League 0 promotes places 1 to 5, so the row at 8 has no promotion mark until it is forced to
    // 2. The name stays, as only the place is replaced.
    row->ForcePosition(2);
    EXPECT_EQ(row->labPosition->text(), "2");
    EXPECT_EQ(row->labName->text(), "N77");
    EXPECT_TRUE(row->upPosition->activeSelf());
}

TEST_F(LeagueRowsTest, ALeagueEntryShowsItsWinnersRewardAndTheClubRankingsOwnRowIsTheClubs) {
    LeagueItem* item = LeagueItem::Build(uiRoot, "League", 1);
    player->current_league = 1;
    // The label is filled beforehand so that a Setup that leaves it alone can be told from one
    // that clears it.
    item->labPrize->text("kept");
    item->Setup(1);
    EXPECT_EQ(item->iconLeague->spriteName(), "League01");
    EXPECT_EQ(item->labPrize->text(), "kept") << "a first reward of neither coins nor gems leaves the prize";
    EXPECT_EQ(item->labCards->text(), "0");
    EXPECT_FALSE(item->arrow->activeSelf()) << "the last league has no arrow";
    EXPECT_TRUE(item->currentBackground->activeSelf());
    // The same entry is set up a second time, so whatever league 1 switched off or on has to be
    // switched back.
    item->Setup(0);
    // The first reward holds 300 coins and 7 gems, and the coins are the ones shown.
    EXPECT_EQ(item->labPrize->text(), "300");
    EXPECT_EQ(item->iconPrize->spriteName(), "Spr_Coin");
    EXPECT_TRUE(item->arrow->activeSelf());
    EXPECT_FALSE(item->currentBackground->activeSelf());

    RankItem* rank = RankItem::Build(uiRoot, "Rank", 1, false);
    player->current_club = 12;
    PlayerBasicInfo club;
    club.idPlayer = 12;
    club.position = 3;
    club.playerName = "Club";
    // The second argument is the id that counts as the own one. Here it is the club's 12, not the
    // player's 77, so the same row class can serve a ranking of clubs.
    rank->Setup(club, player->current_club);
    EXPECT_EQ(rank->background->spriteName(), "RankingYou");
    PlayerBasicInfo other = club;
    other.idPlayer = 77;  // the player's own id is no club's
    rank->Setup(other, player->current_club);
    EXPECT_EQ(rank->background->spriteName(), "Ranking2");
}

// A row near the top gives -1 instead of a target, and so does a list too short to scroll, such as
// 3 rows. Near the end the target stops at rows - 4: for 98 of 100 it is 100 - 4 = 96.
TEST(RankingScrollTest, TheListSpringsToTheOwnRowAsFarAsTheListAllows) {
    struct Case {
        int32_t own, rows, target;
    } cases[] = {{2, 100, -1},  {3, 100, -1},  {4, 100, 4}, {50, 100, 50},
                 {96, 100, 96}, {98, 100, 96}, {1, 3, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PanelRanking::ScrollTarget(c.own, c.rows), c.target) << c.own << " of " << c.rows;
    }
}

// The window is five neighbouring rows of the new table, counted from 0, with two above the new
// place where the table allows it. The player's new row is left out and kOwnRow stands in the slot
// of the old place. From 10 to 9 the window is 7 to 11: 9 is dropped and the marker goes fourth,
// giving 7, 8, 10, own, 11. From 30 to 1 it begins at 0 and the marker is held in the last slot.
TEST(RisePopupTest, TheWindowShowsTheTableAsItWasAndSlidesThePlayerToItsNewPlace) {
    constexpr int32_t own = PanelChangeLeaguePositions::kOwnRow;
    struct Case {
        int32_t from, to, rows;
        int32_t t, s, f;
        std::array<int32_t, 5> before, after;
    } cases[] = {
        {7, 5, 50, 2, 4, 3, {3, 4, 6, 7, own}, {3, 4, 6, 7, own}},
        {10, 9, 50, 2, 3, 7, {7, 8, 10, own, 11}, {7, 8, 10, own, 11}},
        {30, 1, 50, 1, 4, 0, {0, 2, 3, 4, own}, {0, 2, 3, 4, own}},
        {49, 48, 50, 3, 4, 45, {45, 46, 47, 49, own}, {45, 46, 47, 49, own}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The new place comes before the old one here, the reverse of the order in the case table.
        const auto w = PanelChangeLeaguePositions::Window(c.to, c.from, c.rows);
        EXPECT_EQ(w.t, c.t);
        EXPECT_EQ(w.s, c.s);
        EXPECT_EQ(w.f, c.f);
        EXPECT_EQ(w.u, c.f + 4);
        EXPECT_EQ(w.before, c.before);
        EXPECT_EQ(w.after, c.after);
    }
}

class LeagueClockTest : public LeagueRowsTest {
  protected:
    void SetUp() override {
        LeagueRowsTest::SetUp();
        StartService(R"({"idplayers":77})");
        version->currentTime = *GameVersionManager::ParseTime("2026-05-01 12:00:00");
        player->pLevel(5);
        player->leaguePositions.idLeagues = 4;
        ranking = PanelRanking::Build(uiRoot);
        // Counts the requests to go to the match tab instead of switching tabs, so a test can tell
        // that the end of the league triggers it once.
        PanelRanking::hooks.selectMatchButton = [this] { ++matchSelected; };
    }
    PanelRanking* ranking = nullptr;
    int matchSelected = 0;
};

TEST_F(LeagueClockTest, BeforeTheStartItCountsToTheStartAndAtTheExactFinishItRefreshes) {
    LeaguePositions& table = player->leaguePositions;
    // Start and finish both lie ahead; the start decides the label as long as it has not come.
    table.start = "2026-05-01 12:10:00";
    table.finish = "2026-05-02 12:00:00";
    table.UpdateFinish();
    EXPECT_FALSE(ranking->CheckLeagueTimeFinish());
    // rfind with position 0 can match only at the very beginning, so this is a prefix check that
    // leaves the remaining time unpinned.
    EXPECT_EQ(ranking->labTimeLeague->text().rfind("LeagueStart ", 0), 0u) << ranking->labTimeLeague->text();

    table.start = "2026-05-01 11:00:00";
    // One second is left, which still counts as running.
    table.finish = "2026-05-01 12:00:01";
    table.UpdateFinish();
    EXPECT_FALSE(ranking->CheckLeagueTimeFinish());
    EXPECT_EQ(ranking->labTimeLeague->text().rfind("LeagueEnd ", 0), 0u);
    EXPECT_EQ(matchSelected, 0);

    // The screen ends the league at the very second of the finish, while LeagueFinished still
    // answers false for equal times. The two bounds are tested separately and should not be merged
    // without care.
    table.finish = "2026-05-01 12:00:00";
    table.UpdateFinish();
    EXPECT_TRUE(ranking->CheckLeagueTimeFinish());
    EXPECT_EQ(ranking->labTimeLeague->text(), "LeagueFinished");
    EXPECT_EQ(matchSelected, 1);
    // The refresh goes out as a web request, so it is seen only after some frames.
    ASSERT_TRUE(PumpUntil([&] { return !Paths().empty(); }));
    EXPECT_EQ(Paths(), std::vector<std::string>{"/userInfo.php"});
}

}  // namespace
}  // namespace leagues_test
