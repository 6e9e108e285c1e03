// The profile screen in the real menu: the career track's rows by reached and claimed steps, the claim in
// track order with its level-10 lock, the next step's label, the profile's texts and the tabs.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIScrollView.h"
#include "leagues/LeaguesManager.h"
#include "menu/MainPlayerInfo.h"
#include "menu/PanelMatch.h"
#include "menu/PanelScreens.h"
#include "rewards/CareerItem.h"
#include "rewards/PanelCareer.h"
#include "social/PanelMails.h"
#include "tests/ui/MenuFixture.h"
#include "ui/PanelMessages.h"
#include "ui/PanelMessagesDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Reward = Structs::CareerTypeReward;

// Steps that open a feature, such as the clubs, leave id and amount at 0.
GameInfoManager::Career Step(int32_t level, int32_t exp, Reward type, int32_t id = 0, int32_t amount = 0) {
    GameInfoManager::Career step;
    step.level = level;
    step.exp = exp;
    step.typeReward = type;
    step.idReward = id;
    step.amount = amount;
    return step;
}

// The tests name steps by their index in listCareer: 1 and 5 are the starts of levels 2 and 3, 2
// to 4 are rewards within level 2, 6 is one within level 3, and 7 is the level 10 reward.
// career_claim is the index of the next step to claim, so the steps below it count as claimed.
class CareerTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        gm->gameObject()->AddComponent<PanelMessagesDirector>();
        // Row 0 is level 1; row k shows step k - 1.
        data.listCareer = {Step(1, 10, Reward::Coins, 0, 50), Step(2, 0, Reward::Clubs),
                           Step(2, 20, Reward::Gems, 0, 5),   Step(2, 30, Reward::Cards, 1, 3),
                           Step(2, 40, Reward::Coins, 1, 30), Step(3, 0, Reward::Leagues),
                           Step(3, 20, Reward::Coins, 0, 40), Step(10, 50, Reward::Coins, 2, 100)};
        data.economyStat.playerLevels.clear();
        // The experience that fills each level, with level n at index n - 1: level 2 needs 50.
        const int32_t levelExp[] = {20, 50, 100, 200, 400, 800, 1500, 2500, 4000, 6000, 9000, 14000, 20000};
        for (int32_t level = 1; level <= 13; ++level) {
            GameInfoManager::EconomyPlayerLevel row;
            row.level = level;
            row.exp = levelExp[level - 1];
            data.economyStat.playerLevels.push_back(row);
        }
        OpenMenu();
    }

    // Level, experience and claim are written before Setup, because the rows are drawn from them.
    // A test that changes them later has to open the screen again.
    PanelCareer* Open(int32_t level, int32_t exp, int32_t claim) {
        player->pLevel(level);
        player->exp = exp;
        player->career_claim = claim;
        PanelCareer* screen = PanelCareer::Instance();
        EXPECT_NE(screen, nullptr);
        screen->Setup();
        Run(0.5);
        return screen;
    }
    // Adds 1 because row 0 is the heading of level 1 and belongs to no step. For a step that
    // starts a level the cast fails: the test is marked as failed and the caller gets null.
    CareerRewardItem* RewardRow(PanelCareer* screen, int32_t step) {
        auto* row =
            dynamic_cast<CareerRewardItem*>(screen->listCareerItems[static_cast<size_t>(step + 1)].get());
        EXPECT_NE(row, nullptr) << "step " << step << " has no reward row";
        return row;
    }
    // A missing object counts as off, so a row without one of these parts passes where the part is
    // expected hidden.
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

TEST_F(CareerTest, ThePlayerCardOpensTheScreenWithALevelRowForEachLevelStartAndARewardRowForEachOtherStep) {
    player->pLevel(2);
    Tap(screens->panelMatch->containerPlayer->gameObject());
    Run(0.5);
    ASSERT_TRUE(PanelCareer::isValid());
    PanelCareer* screen = PanelCareer::Instance();
    EXPECT_TRUE(screen->isShowing);
    ASSERT_EQ(screen->listCareerItems.size(), 9u);
    for (size_t row = 0; row < 9; ++row) {
        // Rows 2 and 6 are steps 1 and 5, which lie at experience 0 of their level. The level 10
        // step lies at 50, so it gets a reward row and its level gets no heading.
        const bool level = row == 0 || row == 2 || row == 6;
        EXPECT_EQ(dynamic_cast<CareerLevelItem*>(screen->listCareerItems[row].get()) != nullptr, level)
            << row;
    }
    EXPECT_EQ(dynamic_cast<CareerLevelItem*>(screen->listCareerItems[2].get())->labLevel->text(), "Level 2");
}

TEST_F(CareerTest, OnlyTheReachedStepNextInOrderGlowsAndTakesTheClaim) {
    // With 45 experience at level 2 the steps at 20, 30 and 40 are all reached. The claim at 3
    // then splits them into one claimed, one to claim and one waiting.
    PanelCareer* screen = Open(2, 45, 3);
    struct Case {
        int32_t step;
        bool claimed, claim, off, flag, expShown;
    } cases[] = {
        {2, true, false, false, true, false},  // claimed
        {3, false, true, false, true, false},  // the one to claim
        {4, false, false, true, true, false},  // reached, waits for step 3
        {6, false, false, true, false, true},  // not reached
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        CareerRewardItem* row = RewardRow(screen, c.step);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(On(row->backClaimed), c.claimed);
        EXPECT_EQ(On(row->backClaim), c.claim);
        EXPECT_EQ(row->canClaim, c.claim);
        EXPECT_EQ(On(row->backOff), c.off);
        EXPECT_EQ(On(row->containerFlag), c.flag);
        EXPECT_EQ(row->labExp->gameObject()->activeSelf(), c.expShown);
        EXPECT_EQ(On(row->iconCollected), c.step < 3);
    }
    // The sprite's number is the reward's id and the text is its amount: step 3 gives 3 copies of
    // card 1.
    EXPECT_EQ(RewardRow(screen, 3)->iconCard->spriteName(), "Card1");
    EXPECT_EQ(RewardRow(screen, 3)->labAmountCard->text(), "x 3");

    RewardRow(screen, 4)->OnClick();
    EXPECT_EQ(player->career_claim, 3) << "a step behind an unclaimed one takes no claim";
    // Read before the claim, so the check does not depend on how many copies the player starts
    // with.
    const int32_t cards = player->cardsManager.GetCardPlayer(1).amountCards;
    RewardRow(screen, 3)->OnClick();
    EXPECT_EQ(player->career_claim, 4);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).amountCards, cards + 3);
    // The row is looked up again instead of being kept from before, since the claim has redrawn
    // the track.
    EXPECT_TRUE(RewardRow(screen, 4)->canClaim) << "the track is redrawn after a claim";
}

// A step that starts a level has no reward row to tap. If the claim before it did not carry the
// player over it, the claim would stay on that step and the rewards behind it could not be taken.
TEST_F(CareerTest, AClaimPassesALevelStepAlreadyReachedRightAfterIt) {
    struct Case {
        int32_t level, exp, claim;
        int32_t claimAfter;
        int32_t coinsGained;
    } cases[] = {
        {3, 10, 4, 6, 30},  // the coin step of level 2, then level 3's own step, already reached
        {2, 45, 4, 5, 30},  // level 3 not reached: only the coin step
        {3, 25, 6, 7, 40},  // no level step after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        player->pCoins(100);
        PanelCareer* screen = Open(c.level, c.exp, c.claim);
        RewardRow(screen, c.claim)->OnClick();
        EXPECT_EQ(player->career_claim, c.claimAfter);
        EXPECT_EQ(player->pCoins(), 100 + c.coinsGained);
        ASSERT_TRUE(player->poolSaveData);
        bool savedClaim = false;
        // The list may hold several values for this key; the last one found decides the result, so
        // an older claim saved earlier does not count.
        for (const auto& pair : player->poolSaveData->listFieldsValues)
            if (pair.key == "career_claim") savedClaim = pair.value == std::to_string(c.claimAfter);
        EXPECT_TRUE(savedClaim);
        screen->OnClose();
        Run(0.5);
    }
}

TEST_F(CareerTest, ALevelTenStepWaitsForTheFifthStadium) {
    PanelMessagesDirector* messages = gm->panelMessagesDirector.get();
    ASSERT_NE(messages, nullptr);
    player->pCoins(0);
    // Stadiums count from 0 here: 3 is the fourth and is refused, 4 is the fifth and opens the
    // reward.
    player->max_stadium = 3;
    PanelCareer* screen = Open(10, 60, 7);
    CareerRewardItem* row = RewardRow(screen, 7);
    // The row does not show the lock: it looks claimable like any reached step. The stadium is
    // checked on the tap, which then gives a message and changes neither the claim nor the coins.
    ASSERT_TRUE(row->canClaim);
    row->OnClick();
    EXPECT_EQ(player->career_claim, 7);
    EXPECT_EQ(player->pCoins(), 0);
    ASSERT_NE(messages->panelMessages(), nullptr);
    EXPECT_TRUE(messages->panelMessages()->isShowing);
    EXPECT_EQ(messages->panelMessages()->labMessage->text(),
              "This reward opens once you reach the fifth stadium.");

    player->max_stadium = 4;
    row->OnClick();
    // Step 7 is the last of the track, so the claim now equals the number of steps and points past
    // the end.
    EXPECT_EQ(player->career_claim, 8);
    EXPECT_EQ(player->pCoins(), 100);
}

// The claim stays at 0 in each case, yet the expected step differs: the label goes by the
// experience reached, not by what has been claimed. At 22 the step at 20 is already passed, so the
// count is 30 - 22 = 8.
TEST_F(CareerTest, TheNextStepsLabelCountsTheMissingExperienceAndHidesAtTheTopLevel) {
    struct Case {
        int32_t level, exp;
        const char* shown;  // empty: hidden
    } cases[] = {
        {2, 22, "8 XP to the next reward"},  // step 3 at 30 in this level
        {2, 45, "5 XP to the next reward"},  // level 3's start: 50 for level 2, less 45
        {13, 0, ""},
    };
    for (const Case& c : cases) {
        // Joins both values into one number for the failure message: level 2 with 45 experience
        // reads 245.
        SCOPED_TRACE(c.level * 100 + c.exp);
        PanelCareer* screen = Open(c.level, c.exp, 0);
        EXPECT_EQ(screen->labNextRewardExp->gameObject()->activeSelf(), *c.shown != '\0');
        if (*c.shown) EXPECT_EQ(screen->labNextRewardExp->text(), c.shown);
    }
}

TEST_F(CareerTest, TheProfileShowsThePlayerTheBasicCapAtItsLevelAndItsProtection) {
    player->nickname = "Rita";
    player->guid = "AB12";
    player->idflag = 3;
    player->stats_matchs_wins = 7;
    player->stats_goal_favor = 19;
    for (bool secured : {false, true}) {
        SCOPED_TRACE(secured);
        // Protection depends on whether an account is stored. The button that offers it is hidden
        // once there is one.
        player->googleaccount = secured ? "g-1" : "";
        PanelCareer* screen = Open(2, 0, 0);
        EXPECT_EQ(screen->labPlayer->text(), "Rita");
        EXPECT_EQ(screen->labID->text(), "ID: #AB12");
        EXPECT_EQ(screen->flag->spriteName(), "flag (3)");
        EXPECT_EQ(screen->labWins->text(), "7");
        EXPECT_EQ(screen->labWins3Goals->text(), "19") << "the line shows the goals scored";
        EXPECT_EQ(screen->labSecure->text(),
                  secured ? "Your progress is protected" : "Your progress is not protected");
        EXPECT_EQ(screen->iconSecure->spriteName(), secured ? "ProtectionOn" : "ProtectionOff");
        EXPECT_EQ(screen->buttonSecure->activeSelf(), !secured);
        screen->OnClose();
        Run(0.5);
    }
}

TEST_F(CareerTest, ThePictureWearsThePlayersLeagueFrame) {
    auto* leagues = gm->gameObject()->AddComponent<LeaguesManager>();
    // Gives the new component its first frames before the test replaces its table.
    Run(0.1);
    LeaguesManager::League league;
    league.rangeInternal = 3;
    league.rangeExternal = 5;
    // current_league is an index in this list: 0 picks the single league, -1 stands for none.
    leagues->leagues = {league};

    // A league of the table: the back of its inner range, scaled by its outer one, and the ring of it.
    player->current_league = 0;
    PanelCareer* screen = Open(2, 0, 0);
    // The range numbers are padded to two digits in the sprite names: inner range 3 gives "03" for
    // the back, outer range 5 gives "05" for the ring.
    EXPECT_EQ(screen->profileBack->spriteName(), "LeagueBack03");
    EXPECT_FLOAT_EQ(screen->profileBack->gameObject()->localScale().x, 0.6f);
    EXPECT_EQ(screen->profileOver->spriteName(), "LeagueProfile05");
    screen->OnClose();
    Run(0.5);

    // No league yet: the back emptied, not left as it was, and the plain ring.
    player->current_league = -1;
    // The same screen is reused after a league was drawn on it, so a back that was merely skipped
    // would still show "LeagueBack03".
    screen = Open(2, 0, 0);
    // An emptied name draws the atlas's first sprite, the frames' transparent "Empty".
    EXPECT_EQ(screen->profileBack->spriteName(), "Empty");
    EXPECT_EQ(screen->profileOver->spriteName(), "LeagueProfile00");
}

TEST_F(CareerTest, TheTeamTabAfterTheMailsTabHidesTheMailsAndScrollsTheDeckBack) {
    PanelCareer* screen = Open(2, 0, 0);
    screen->ClickTabMails();
    EXPECT_TRUE(screen->panelMails->gameObject()->activeSelf());
    EXPECT_FALSE(screen->scrollCareer->gameObject()->activeSelf());
    EXPECT_FALSE(screen->containerBottomCareer->activeSelf());
    // The mails tab is the one lit through tabStats.
    EXPECT_EQ(screen->tabStats->spriteName(), "TabOn");
    EXPECT_EQ(screen->tabCareer->spriteName(), "TabOff");

    engine::GameObject* team = screen->scrollTeam->gameObject();
    screen->ClickTabTeam();
    // Measured once the team tab is open, as the place the scroll has to return to.
    const engine::Vector3 start = team->localPosition();
    screen->scrollTeam->MoveRelative({0.0f, 300.0f, 0.0f});
    // Proves that the deck really moved; otherwise the last position check would pass without any
    // scrolling back. The move of 300 is far beyond that check's tolerance of 15.
    ASSERT_NE(team->localPosition(), start);
    screen->ClickTabMails();
    EXPECT_FALSE(team->activeSelf());
    screen->ClickTabTeam();
    EXPECT_FALSE(screen->panelMails->gameObject()->activeSelf());
    EXPECT_TRUE(team->activeSelf());
    // Back at its start, give or take the clip's soft edge.
    EXPECT_NEAR(team->localPosition().y, start.y, 15.0f);
    EXPECT_EQ(screen->tabTeam->spriteName(), "TabOn");
    EXPECT_EQ(screen->tabStats->spriteName(), "TabOff");
}

}  // namespace
