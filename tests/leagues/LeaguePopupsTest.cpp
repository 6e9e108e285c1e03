// The league screens in the menu: the ranking screen's league tab and the rise popup against committed
// images, and the end-of-league popup's result kinds and its grant, once per league group.
//
// To regenerate the golden images after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/leagues_tests
//   --gtest_filter='LeagueGolden*'
// then look at tests/leagues/golden/*.png before committing them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/GameVersionManager.h"
#include "leagues/LeagueRankItem.h"
#include "leagues/LeaguesManager.h"
#include "leagues/PanelChangeLeaguePositions.h"
#include "leagues/PanelFinishLeague.h"
#include "leagues/PanelFinishSeason.h"
#include "leagues/PanelRanking.h"
#include "leagues/SeasonsManager.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/MenuFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace leagues_test {
namespace {

using Kind = Structs::FinishLeague;

// Reads a whole game data file into a string. A file that cannot be opened gives an empty string
// and no error here, so callers check the result of loading it.
std::string Shipped(const char* name) {
    std::ifstream in(std::string(KICKVALE_DATA_DIR) + "/gamedata/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LeagueMenuTest : public menu_test::MenuTest {
  protected:
    // Puts the player at place 13 of a running league of 50, with the league and season tables
    // loaded from the game's own data files. The base set-up comes first, since gm, data and
    // player are used right away.
    void SetUp() override {
        MenuTest::SetUp();
        for (auto [id, rarity] :
             {std::pair{1, Structs::CardRarity::Common}, std::pair{6, Structs::CardRarity::Rare}}) {
            // One common and one rare card, so a card reward of either rarity has something to
            // pick.
            GameInfoManager::CardStats card;
            card.idCard = id;
            card.cardName = "Card" + std::to_string(id);
            card.cardRarity = rarity;
            data.listCards.push_back(card);
        }
        engine::GameObject* managers = gm->gameObject();
        version = managers->AddComponent<GameVersionManager>();
        leagues = managers->AddComponent<LeaguesManager>();
        seasons = managers->AddComponent<SeasonsManager>();
        Frame(menu_test::kFrame);
        ASSERT_TRUE(leagues->LoadLeagues(Shipped("Leagues.json")).Ok());
        ASSERT_TRUE(seasons->LoadSeasons(Shipped("Seasons.json")).Ok());
        // Between the league's start on 28 April and its finish on 3 May at 18:30, so 2 days, 6
        // hours and 30 minutes are left. The parsed time is used without a check, so the text must
        // be valid.
        version->currentTime = *GameVersionManager::ParseTime("2026-05-01 12:00:00");
        player->idplayers = 1000;
        player->nickname = "Rita";
        player->pLevel(5);
        player->current_league = 2;
        player->current_league_game = 41;
        // A reference into the player, so the rows added below land in the player's own table.
        LeaguePositions& table = player->leaguePositions;
        table.idLeagues = 2;
        table.start = "2026-04-28 00:00:00";
        table.finish = "2026-05-03 18:30:00";
        const char* names[] = {"Ana", "Bo", "Cai", "Dee", "Eli", "Fay", "Gus", "Hal", "Ivy", "Jon"};
        for (int32_t i = 0; i < 50; ++i) {
            LeaguePosition row;
            row.position = i + 1;
            // Index 12 is the player. The last five rows get negative ids, -45 to -49, and the
            // others 2000 + i, so no two rows share an id.
            row.idplayers = i == 12 ? 1000 : (i >= 45 ? -i : 2000 + i);
            row.nickName = i == 12 ? "Rita" : std::string(names[i % 10]) + std::to_string(i + 1);
            row.idflag = i % 10;
            // Goals fall from 120 to 22 without a tie, so the order by goals agrees with the
            // positions.
            row.goals = 120 - 2 * i;
            table.listPositions.push_back(row);
        }
        // Both updates read what was filled in above: the finish text, and the rows in which the
        // player's id is looked up. Run before the loop, the lookup would have no row to find.
        table.UpdateFinish();
        table.UpdateCurrentPosition(player->idplayers);
    }

    GameVersionManager* version = nullptr;
    LeaguesManager* leagues = nullptr;
    SeasonsManager* seasons = nullptr;
};

// Uses the same league data with drawing switched on, because the image comparisons need rendered
// pixels. Tests that only read state stay on the base class.
class LeagueGoldenImageTest : public LeagueMenuTest {
  protected:
    bool Draws() const override { return true; }
};

TEST_F(LeagueGoldenImageTest, TheRankingsLeagueTabMatchesTheCommittedImage) {
    OpenMenu();
    menu->panelMenu->bottomButtons->buttonEvents->OnClick();
    Run(2.5);
    PanelRanking* ranking = PanelRanking::Current();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->rankSelected(), PanelRanking::RankSelected::League);
    // rfind with position 0 is a test for a prefix, so the remaining time after it may vary.
    EXPECT_EQ(ranking->labTimeLeague->text().rfind("Ends in ", 0), 0u) << ranking->labTimeLeague->text();
    testing_support::ExpectScreenMatchesGolden(
        *engine, 540, 960, std::string(KICKVALE_TEST_DIR) + "/leagues/golden/ranking_league_tab.png");
}

TEST_F(LeagueGoldenImageTest, TheRisePopupMatchesTheCommittedImage) {
    // The menu opens before the old place is set, so the rise is still pending when the test asks
    // for the check itself.
    OpenMenu();
    LeaguePositions& table = player->leaguePositions;
    // From index 14 to 12: the menu scene gave the match tab its rise popup.
    table.lastPositionID = 14;
    PanelMatch* tab = PanelMatch::Instance();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->panelChangeLeaguePositions);
    EXPECT_TRUE(tab->CheckChangePositionLeague(true));
    PanelChangeLeaguePositions* popup = tab->panelChangeLeaguePositions.get();
    Run(5.0);
    // The last seen place catches up with the current one, so the same rise is not pending a
    // second time.
    EXPECT_EQ(table.lastPositionID, 12) << "the rise is consumed";
    ASSERT_TRUE(popup->buttonClose->activeSelf());
    // The player's widget (the window's last) slid up over the two rows it overtook, which now show their
    // places one lower.
    EXPECT_EQ(popup->listRanking[4]->labName->text(), "Rita");
    // Places are counted from 1 while the table's index starts at 0, so index 12 reads 13. The two
    // overtaken rows go from 13 and 14 to 14 and 15.
    EXPECT_EQ(popup->listRanking[4]->labPosition->text(), "13");
    EXPECT_EQ(popup->listRanking[2]->labPosition->text(), "14");
    EXPECT_EQ(popup->listRanking[3]->labPosition->text(), "15");
    // The widgets keep their slots in listRanking and only move on screen, so the order has to be
    // read from their y and not from their index.
    EXPECT_GT(popup->listRanking[4]->gameObject()->localPosition().y,
              popup->listRanking[2]->gameObject()->localPosition().y);
    EXPECT_EQ(Posted().back(), "UI_Ranking_Up");
    testing_support::ExpectScreenMatchesGolden(
        *engine, 540, 960, std::string(KICKVALE_TEST_DIR) + "/leagues/golden/rise_popup.png");
}

TEST_F(LeagueGoldenImageTest, TheEndOfLeaguePopupMatchesTheCommittedImage) {
    OpenMenu();
    // Moved past the finish of 3 May only after the menu is open, so the menu starts with a
    // running league and the test shows the popup itself.
    version->currentTime = *GameVersionManager::ParseTime("2026-05-04 12:00:00");
    PanelFinishLeague* popup = PanelFinishLeague::Instance();
    ASSERT_NE(popup, nullptr);
    // Index 1 is place 2. The row there also gets the player's id, so that the index and the row
    // agree on whose place it is.
    player->leaguePositions.currentPositionID = 1;
    player->leaguePositions.listPositions[1].idplayers = 1000;
    popup->ShowFinish(Kind::Ascent);
    // Long enough for the popup's animation to come to rest, since the comparison needs a still
    // picture.
    Run(6.0);
    testing_support::ExpectScreenMatchesGolden(
        *engine, 540, 960, std::string(KICKVALE_TEST_DIR) + "/leagues/golden/finish_league.png");
}

TEST_F(LeagueGoldenImageTest, TheEndOfSeasonPopupMatchesTheCommittedImage) {
    OpenMenu();
    player->current_season = 1;
    player->current_division = 4;
    player->max_cups_season = 4025;
    // The present cups are lower than the season's best of 4025, so the two values can be told
    // apart in the picture.
    player->pCups(3950);
    PanelFinishSeason* popup = PanelFinishSeason::Instance();
    ASSERT_NE(popup, nullptr);
    popup->ShowFinish();
    Run(8.0);
    // The button is checked before the picture, so a popup still in the middle of its sequence
    // fails here and not as an image difference.
    ASSERT_TRUE(popup->buttonReclaim->activeSelf());
    testing_support::ExpectScreenMatchesGolden(
        *engine, 540, 960, std::string(KICKVALE_TEST_DIR) + "/leagues/golden/finish_season.png");
}

// Tests both sides of each border in a league of 50. With 10 places going down, for example, place
// 40 stays and 41 descends. The first place after the ascending ones gives a reward only if the
// reward list reaches that far.
TEST_F(LeagueMenuTest, TheEndOfALeagueTakesItsKindFromTheFinalPlace) {
    // League 2 of the shipped table: its zones as the match tab reads them.
    const LeaguesManager::League& league = leagues->leagues.at(2);
    // With no descending places, the case after the border would be place 51, which the league
    // does not have.
    ASSERT_GT(league.positionsDown, 0);
    const int32_t rewards = static_cast<int32_t>(league.listRewards.size());
    struct Case {
        int32_t place;
        Kind kind;
    } cases[] = {
        {1, Kind::Ascent},
        {league.positionsUp, Kind::Ascent},
        {league.positionsUp + 1, league.positionsUp + 1 <= rewards ? Kind::OnlyReward : Kind::Nothing},
        {50 - league.positionsDown, Kind::Nothing},
        {50 - league.positionsDown + 1, Kind::Descent},
        {40, 40 > 50 - league.positionsDown ? Kind::Descent : Kind::Nothing}};
    for (const Case& c : cases) {
        EXPECT_EQ(PanelMatch::FinishKind(c.place, league.positionsUp, league.positionsDown, rewards), c.kind)
            << c.place;
    }
    // The descent zone starts after 50 - 0 = 50, so even the last place is outside it; with only
    // three rewards it gets nothing.
    EXPECT_EQ(PanelMatch::FinishKind(50, 10, 0, 3), Kind::Nothing) << "with positionsDown 0 nobody goes down";
}

// Shows the popup twice for the same league group. The first show pays the coins and cards, and
// the second must leave both amounts as they are.
TEST_F(LeagueMenuTest, TheEndOfLeagueRewardIsGrantedOncePerLeagueGroup) {
    OpenMenu();
    // Place 2 of league 2.
    player->leaguePositions.currentPositionID = 1;
    player->leaguePositions.listPositions[1].idplayers = 1000;
    // The list is indexed from 0, so entry 1 belongs to place 2.
    const LeaguesManager::RewardLeague reward = leagues->leagues.at(2).listRewards.at(1);
    // A reward of zero would let the checks below pass without proving a grant.
    ASSERT_GT(reward.coins, 0);
    ASSERT_GT(reward.cardAmount, 0);
    // The player starts with one copy of both cards, so whichever the popup picks, the expected
    // amount is 1 plus the reward.
    player->cardsManager.UpdateCard(CardPlayer(1, 1), false);
    player->cardsManager.UpdateCard(CardPlayer(6, 1), false);
    // Read after the menu has opened, so anything its start may change is already in the baseline.
    const int32_t coins = player->pCoins();
    PanelFinishLeague* popup = PanelFinishLeague::Instance();
    ASSERT_NE(popup, nullptr);
    popup->ShowFinish(Kind::Ascent);
    // Checked before any frame runs: the grant is made inside ShowFinish and does not wait for the
    // animation or the button.
    EXPECT_EQ(player->pCoins(), coins + reward.coins);
    // The popup chooses the card, so its id is kept here to look at the same card again after the
    // second show.
    const int32_t card = popup->idCardReward();
    EXPECT_EQ(player->cardsManager.GetCardPlayer(card).amountCards, 1 + reward.cardAmount);
    Run(5.0);
    EXPECT_TRUE(popup->buttonOk->gameObject()->activeSelf());
    EXPECT_EQ(popup->labResult->text(), "Well played!");
    // The player is in league 2, so an ascent shows the icon of league 3.
    EXPECT_EQ(popup->iconLeague->spriteName(), "League03") << "an ascent shows the next league";

    // The same group once more, as after a stop before the service's answer: reported, not granted.
    popup->ShowFinish(Kind::Ascent);
    EXPECT_EQ(player->pCoins(), coins + reward.coins);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(card).amountCards, 1 + reward.cardAmount);
    // The popup's own reward is empty the second time, so it does not announce coins that were not
    // paid.
    EXPECT_EQ(popup->reward().coins, 0);
}

}  // namespace
}  // namespace leagues_test
