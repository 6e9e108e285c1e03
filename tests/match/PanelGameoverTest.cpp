// The result screen after a match on one device: what each result shows (cups, chest, coins or gems, the
// multiplier and the home button), the count-up of the goals, and the multiplier video through the ads
// stand-in, whose outcome the test sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/CorvathUtils.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "leagues/LeaguesManager.h"
#include "match/PanelGameover.h"
#include "match/PanelGameoverTemplate.h"
#include "shop/AdsDirector.h"
#include "shop/PanelPopup.h"
#include "tests/match/HudFixture.h"
#include "tests/support/ScriptedAds.h"
#include "tutorial/HandTutorial.h"
#include "ui/UILabelMOD.h"

namespace match_test {
namespace {

using Result = Structs::ResultMatch;
using Opponent = Structs::MatchOpponentType;

// The scripted ads answer through this fixture: a request raises videos, leaves its type in
// lastVideo, and its callback is either called at once with watched or kept in pending until the
// test calls it. Finish starts a match, forces the score and calls Setup on the screen; Reveal
// then runs the frames in which the timed parts appear. A check placed between Finish and Reveal
// therefore sees what Setup alone has done, and a check after Reveal sees the settled screen.
class PanelGameoverTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // Texts show as their keys.
        CorvathUtils::SetTextLookup([](std::string_view key) { return std::string(key); });
        // The scripted ads are in the engine before AdsDirector is added, so the director has them
        // from its first frame on.
        adSdk = engine->AddSystem<testing_support::ScriptedAds>();
        ads = gameManager->gameObject()->AddComponent<AdsDirector>();
        // answerAtOnce and watched are read at each request, not when the lambda is set, so a test
        // can still change them after SetUp. With answerAtOnce off, a new request overwrites
        // pending; a test that wants two open videos has to move the first callback out before the
        // second press.
        adSdk->onShow = [this](Structs::VideoType type, std::function<void(bool)> done) {
            ++videos;
            lastVideo = type;
            if (answerAtOnce)
                done(watched);
            else
                pending = std::move(done);
        };
        screen = PanelGameoverTemplate::Create(uiRoot->gameObject());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null screen.
        ASSERT_NE(screen, nullptr);
        director->panelGameover = screen;
        Frame();
        // These amounts come back in the expected texts: "+40" for coins, "+2" for gems and 40 x
        // factor after a video. Chest type 4 sits in slot 2, so a win with slot 2 shows texture
        // 04.
        profile->show_coins = 40;
        profile->show_gems = 2;
        profile->chest_slot2_type = 4;
    }

    // A finished match with the score and the opponent type, then the screen for the result.
    void Finish(Result result, int32_t slot, int32_t goalsMe, int32_t goalsOpp,
                Opponent type = Opponent::Normal) {
        director->matchOpponentType = type;
        StartMatch(type == Opponent::ForceIA || type == Opponent::Practice);
        // The goals go in after StartMatch and before Setup, which already sets the balls from
        // them.
        Side(1)->goals = goalsMe;
        Side(2)->goals = goalsOpp;
        screen->Setup(result, slot);
    }
    // 360 frames, enough for the count-up, the banner and the buttons. Checks that something stays
    // hidden depend on this length too: after a shorter run they could pass only because the
    // widget had not come yet.
    void Reveal() { Frames(12 * 30); }
    // An empty reference counts as not shown. Parents count as well: an active object inside a
    // hidden container is not shown.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }
    template <class T>
    bool ShownWidget(const engine::Ref<T>& w) const {
        // An active widget that is still fading in does not count as shown; the limit of 0.99
        // instead of 1 leaves room for float rounding.
        return w && w->gameObject()->activeInHierarchy() && w->alpha() > 0.99f;
    }

    AdsDirector* ads = nullptr;
    testing_support::ScriptedAds* adSdk = nullptr;
    PanelGameover* screen = nullptr;
    int videos = 0;
    // Starts as a type that no test here expects, so a check of lastVideo cannot pass without a
    // request.
    Structs::VideoType lastVideo = Structs::VideoType::cardShop;
    bool watched = true;
    bool answerAtOnce = true;
    std::function<void(bool)> pending;
};

// A slot number picks the chest of that slot: slot 2 holds type 4, hence ChestTexture_04 and
// TiendaCaja04. Slot -1 means the win found no free slot, and the same widgets then carry texture
// 99 and the slots-full text. The second half has no Reveal, so its texts and sound must come from
// Setup itself.
TEST_F(PanelGameoverTest, AWonMatchShowsItsChestOrThatTheSlotsAreFull) {
    Finish(Result::WinMe, 2, 2, 0);
    EXPECT_EQ(screen->chestTexture->spriteName(), "ChestTexture_04");
    EXPECT_EQ(screen->labChestName->text(), "TiendaCaja04");
    Reveal();
    EXPECT_TRUE(Shown(screen->containerChest));
    Restart();

    profile->show_coins = 40;
    Finish(Result::WinMe, -1, 2, 1);
    EXPECT_EQ(screen->chestTexture->spriteName(), "ChestTexture_99");
    EXPECT_EQ(screen->labChestName->text(), "CajasSlotsFull");
    // Only the sign is checked; the number of cups won is left open.
    EXPECT_EQ(screen->labTrophies->text().front(), '+');
    EXPECT_EQ(CountSound("State_Win"), 1);
}

// The cases sit on both sides of each limit: 2 and 3 wins for gems against coins, 9 and 10 for the
// button. The amounts are show_gems and show_coins from SetUp, so "+2" has nothing to do with the
// number of wins. Between 3 and 9 wins the label is filled but the button stays away, which is why
// prepared is checked before Reveal and shown after it.
TEST_F(PanelGameoverTest, GemsComeFirstAndTheMultiplierIsPreparedFromTheThirdWinAndShownFromTheTenth) {
    struct Case {
        int32_t wins;
        const char* icon;
        const char* coins;
        bool prepared;  // the multiplier label is set
        bool shown;     // the multiplier button shows after the reveal
    };
    const Case cases[] = {
        {1, "gameOver_gems_icon", "+2", false, false},  {2, "gameOver_gems_icon", "+2", false, false},
        {3, "gameOver_coins_icon", "+40", true, false}, {9, "gameOver_coins_icon", "+40", true, false},
        {10, "gameOver_coins_icon", "+40", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        profile->stats_matchs_wins = c.wins;
        // One screen serves all the cases. Without this the label text of the 3-win case would
        // still be there at 9 wins and would pass as prepared.
        screen->labFactorCoins->text("");
        Finish(Result::WinMe, 2, 2, 0);
        EXPECT_EQ(screen->iconCoins->spriteName(), c.icon);
        EXPECT_EQ(screen->labCoins->text(), c.coins);
        EXPECT_EQ(!screen->labFactorCoins->text().empty(), c.prepared);
        Reveal();
        EXPECT_EQ(ShownWidget(screen->buttonFactorCoins), c.shown);
        EXPECT_TRUE(ShownWidget(screen->buttonMenu)) << "the home button always comes";
        EXPECT_EQ(screen->buttonMenu->spriteName(), "Spr_ButtonYellow");
        // Closes the screen so that the next case sets it up from a hidden state.
        screen->Hide(true, 0.0f);
    }
}

// Twelve wins are past the ten that bring the multiplier button, so only the missing coins can
// keep it away here.
TEST_F(PanelGameoverTest, NoCoinsLeftTodayShowTheMaxCoinsTextAndNoMultiplier) {
    profile->stats_matchs_wins = 12;
    profile->show_coins = 0;
    Finish(Result::WinMe, 2, 2, 0);
    EXPECT_EQ(screen->iconCoins->spriteName(), "GameOverCoinsNone");
    EXPECT_EQ(screen->labCoins->text(), "GameOverMaxCoins");
    Reveal();
    EXPECT_FALSE(ShownWidget(screen->buttonFactorCoins));
}

TEST_F(PanelGameoverTest, TheFactorIsFourFiveOrSixByTheRoll) {
    // Both ends of each band: 0 to 20 gives 4, 21 to 50 gives 5, 51 to 99 gives 6. That is 21, 30
    // and 49 rolls out of 100, the shares expected of the random draws below.
    const std::map<int32_t, int32_t> edges = {{0, 4}, {20, 4}, {21, 5}, {50, 5}, {51, 6}, {99, 6}};
    for (const auto& [roll, factor] : edges) EXPECT_EQ(PanelGameover::FactorFromRoll(roll), factor) << roll;

    profile->stats_matchs_wins = 12;
    // The fixed seed makes the draws the same on every run, so the shares cannot pass one time and
    // fail the next.
    CorvathUtils::SetRandomSeed(7);
    std::map<int32_t, int> counts;
    const int n = 2000;
    StartMatch();
    // Setup alone rolls the factor, so one started match serves all the draws and no frames need
    // to pass.
    for (int i = 0; i < n; ++i) {
        screen->Setup(Result::WinMe, 2);
        ++counts[screen->factorCoins()];
    }
    // Has to come before the lookups below, because counts[4] would add a missing key and change
    // the size. It also rules out any factor other than the three.
    EXPECT_EQ(counts.size(), 3u);
    // The tolerance of 0.03 is 60 draws of 2000: a factor of 4 may come 360 to 480 times around
    // the expected 420.
    EXPECT_NEAR(counts[4] / static_cast<double>(n), 0.21, 0.03);
    EXPECT_NEAR(counts[5] / static_cast<double>(n), 0.30, 0.03);
    EXPECT_NEAR(counts[6] / static_cast<double>(n), 0.49, 0.03);
}

TEST_F(PanelGameoverTest, FriendAndPracticeMatchesShowNoCupsChestCoinsOrMultiplier) {
    for (Opponent type : {Opponent::ForceFriend, Opponent::Practice}) {
        SCOPED_TRACE(static_cast<int>(type));
        profile->stats_matchs_wins = 12;
        // A win, a valid slot and 12 wins would bring every reward in a normal match, so what is
        // missing here is missing because of the opponent type.
        Finish(Result::WinMe, 0, 2, 0, type);
        Reveal();
        EXPECT_FALSE(Shown(screen->containerTrophies));
        EXPECT_FALSE(Shown(screen->containerChest));
        EXPECT_FALSE(Shown(screen->containerCoins));
        EXPECT_FALSE(ShownWidget(screen->buttonFactorCoins));
        EXPECT_TRUE(ShownWidget(screen->buttonMenu));
        EXPECT_EQ(screen->buttonMenu->spriteName(),
                  type == Opponent::ForceFriend ? "Spr_ButtonBlue" : "Spr_ButtonYellow");
        if (type == Opponent::Practice) EXPECT_EQ(screen->imageFBOpp->spriteName(), "Coach");
        screen->Hide(true, 0.0f);
    }
}

// Two wins still count as a new player and three do not. The practice case has only one win, so it
// is the match type that keeps the hand away there.
TEST_F(PanelGameoverTest, TheHintHandPointsOnlyForANewPlayerAfterAGameMatch) {
    struct Case {
        int32_t wins;
        Opponent type;
        bool points;
    };
    const Case cases[] = {
        {2, Opponent::Normal, true},
        {3, Opponent::Normal, false},
        {1, Opponent::Practice, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        profile->stats_matchs_wins = c.wins;
        Finish(Result::WinOpp, -1, 0, 1, c.type);
        Frames(10);
        // Fatal, because the next lines go through the reference and an empty one must end the
        // test here.
        ASSERT_TRUE(screen->handTutorial);
        EXPECT_EQ(screen->handTutorial->gameObject()->activeInHierarchy(), c.points);
        EXPECT_EQ(screen->handTutorial->isClicking(), c.points);
        screen->Hide(true, 0.0f);
    }
}

// A league is an index into the list, counted from 0. The local player has 1, the second entry
// with ranges 2 and 2, so both pictures end in 02. The opponent has "0", the first entry: its
// internal range 3 names the back and its external range 5 the frame over it. The external ranges
// differ, yet both backs must have the scale 0.8.
TEST_F(PanelGameoverTest, TheLeagueFramesAreBothPlayersLeaguesAtOneScale) {
    auto* leagues = gameManager->gameObject()->AddComponent<LeaguesManager>();
    // This frame passes before the list is filled, so the component's own start cannot replace the
    // test's leagues afterwards.
    Frame();
    LeaguesManager::League first, second;
    first.rangeInternal = 3;
    first.rangeExternal = 5;
    second.rangeInternal = 2;
    second.rangeExternal = 2;
    leagues->leagues = {first, second};
    profile->current_league = 1;
    director->matchOpponentType = Opponent::Normal;
    StartMatch();
    // Written after the match start so that it is the value Setup finds. The opponent's league is
    // text, unlike the local player's number, and has to be parsed.
    Side(2)->onlineData.league = "0";
    screen->Setup(Result::WinMe, 0);
    EXPECT_EQ(screen->profileMeBack->spriteName(), "LeagueBack02");
    EXPECT_EQ(screen->profileMeOver->spriteName(), "LeagueProfile02");
    EXPECT_EQ(screen->profileOppBack->spriteName(), "LeagueBack03");
    EXPECT_EQ(screen->profileOppOver->spriteName(), "LeagueProfile05");
    for (engine::UISprite* back : {screen->profileMeBack.get(), screen->profileOppBack.get()})
        EXPECT_FLOAT_EQ(back->gameObject()->localScale().x, 0.8f);

    // An opponent's league that is not a number gets the default frame.
    screen->Hide(true, 0.0f);
    // Goes straight into onlineData, past SetOnlineData, which would refuse this text. Setup must
    // therefore cope with it on its own.
    Side(2)->onlineData.league = "gold";
    screen->Setup(Result::WinMe, 0);
    EXPECT_EQ(screen->profileOppBack->spriteName(), "");
    EXPECT_EQ(screen->profileOppOver->spriteName(), "LeagueProfile00");
}

// Slot 0 and 12 wins would be good for a chest and a multiplier after a win, so their absence
// comes from the draw.
TEST_F(PanelGameoverTest, ADrawShowsNoCupsWonTheDrawBannerAndNoRewards) {
    profile->stats_matchs_wins = 12;
    Finish(Result::Tie, 0, 1, 1);
    Reveal();
    EXPECT_EQ(screen->labTrophies->text(), "+0");
    EXPECT_TRUE(screen->tieBanner->gameObject()->activeSelf());
    EXPECT_FALSE(screen->containersRewards());
    EXPECT_FALSE(Shown(screen->containerChest));
    EXPECT_FALSE(Shown(screen->containerCoins));
    EXPECT_EQ(screen->buttonMenu->spriteName(), "Spr_ButtonBlue");
    EXPECT_EQ(CountSound("State_Empate"), 1);
}

// With 1:3 the opponent's label stops at 2 although three balls are lit: the balls show the real
// score, the labels only count the first two goals. Three score sounds fit one goal counted for
// the local side and two for the other.
TEST_F(PanelGameoverTest, TheFirstTwoGoalsOfEachSideAreCountedUpAndTheSecondBringsTheBanner) {
    Finish(Result::WinOpp, 0, 1, 3);
    EXPECT_EQ(screen->labScoreMe->text(), "0");
    // Index 2 is the opponent's third ball, index 1 the local side's second. Both are checked
    // before any frame runs, so Setup alone must have set them.
    EXPECT_TRUE(screen->listBallsOpp[2]->gameObject()->activeSelf());
    EXPECT_FALSE(screen->listBallsMe[1]->gameObject()->activeSelf());
    Reveal();
    EXPECT_EQ(screen->labScoreMe->text(), "1");
    EXPECT_EQ(screen->labScoreOpp->text(), "2");
    EXPECT_TRUE(screen->winnerBanner->activeSelf());
    EXPECT_TRUE(screen->lightsOpp->activeSelf());
    EXPECT_FALSE(screen->lightsMe->activeSelf());
    EXPECT_EQ(CountSound("Game_Final_Score"), 3);
}

TEST_F(PanelGameoverTest, TheMultiplierVideoPaysOnceAndASecondPressDoesNothing) {
    profile->stats_matchs_wins = 12;
    Finish(Result::WinMe, 2, 2, 0);
    Reveal();
    // The factor is random, so it is read here and the expected sums follow from it: a 5 turns 40
    // coins into 200.
    const int32_t factor = screen->factorCoins();
    screen->OnShowVideo();
    Frame();
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(lastVideo, Structs::VideoType::factorCoins);
    EXPECT_EQ(profile->show_coins, 40 * factor);
    EXPECT_EQ(screen->labCoins->text(), "+" + std::to_string(40 * factor));
    EXPECT_FALSE(screen->buttonFactorCoins->gameObject()->activeSelf());
    // With the multiplier button gone the home button moves to the middle.
    EXPECT_FLOAT_EQ(screen->buttonMenu->gameObject()->localPosition().x, 0.0f);
    // videos stays at 1, so this press is turned away before a video is requested, not merely left
    // unpaid.
    screen->OnShowVideo();
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(profile->show_coins, 40 * factor);

    // A video not watched to its reward pays nothing and leaves the button.
    Restart();
    // Set after Restart so that it is the handler in use for the second match. It reports each
    // video as not watched, and the 40 coins must then stay 40.
    adSdk->onShow = [this](Structs::VideoType, std::function<void(bool)> done) {
        ++videos;
        done(false);
    };
    profile->stats_matchs_wins = 12;
    Finish(Result::WinMe, 2, 2, 0);
    Reveal();
    screen->OnShowVideo();
    Frames(40);
    EXPECT_EQ(profile->show_coins, 40);
    EXPECT_FALSE(screen->isVideoShowed());
}

// Here both presses come before any answer, so the check for an already paid video cannot stop the
// second request. The payment itself has to refuse the second callback: with a factor of 4 the
// result is 160 coins, not 640.
TEST_F(PanelGameoverTest, TwoPressesWhileTheVideoIsOnPayOnce) {
    profile->stats_matchs_wins = 12;
    answerAtOnce = false;
    Finish(Result::WinMe, 2, 2, 0);
    Reveal();
    screen->OnShowVideo();
    auto first = std::move(pending);
    screen->OnShowVideo();
    auto second = std::move(pending);
    // Calling an empty std::function throws, so both callbacks are checked first. It also shows
    // that the second press did ask for a video.
    ASSERT_TRUE(first && second);
    first(true);
    second(true);
    Frame();
    EXPECT_EQ(profile->show_coins, 40 * screen->factorCoins());
}

// A game match not won: with every roll at most popupCups the recover-cups popup opens over the result
// screen; its video gives the cups back once, saves them and goes home; its close brings the home button.
class RecoverCupsTest : public PanelGameoverTest {
  protected:
    void SetUp() override {
        PanelGameoverTest::SetUp();
        data->gameplayStat.popupCups = 100;
        profile->stats_goal_favor = 40;
    }
    // The cups are written after Finish has run Setup and before Reveal, so the popup must read
    // them when it opens. 75 left plus 25 taken makes the 100 that the video should restore.
    void Lose() {
        Finish(Result::WinOpp, 0, 0, 2);
        // What the match start left after taking the cups of a loss in advance.
        profile->pCups(75);
        director->cupsToLose(25);
        Reveal();
    }
    // The popup is not under the screen itself, so the search starts at the screen's parent. It
    // includes inactive objects: a closed popup can still be returned, and isShowing has to be
    // checked apart from null.
    PanelPopup* Popup() const {
        engine::GameObject* root = screen->gameObject()->parent();
        return root ? root->GetComponentInChildren<PanelPopup>(true) : nullptr;
    }
    // The value the pool sends last for the cups.
    std::string SavedCups() const {
        std::string value = "<none>";
        if (profile->poolSaveData)
            for (const auto& pair : profile->poolSaveData->listFieldsValues)
                if (pair.key == "cups") value = pair.value;
        return value;
    }
};

TEST_F(RecoverCupsTest, TheVideoGivesTheCupsBackOnceSavesThemAndGoesHome) {
    answerAtOnce = false;
    Lose();
    PanelPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowing);
    EXPECT_EQ(popup->labCups->text(), "+25");
    EXPECT_FALSE(ShownWidget(screen->buttonMenu)) << "the popup stands in for the home button";
    // Each press leaves its own callback, and both are answered as watched below. Giving the cups
    // back twice would save 125 instead of 100.
    popup->ShowVideo();
    auto first = std::move(pending);
    popup->ShowVideo();
    auto second = std::move(pending);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(lastVideo, Structs::VideoType::recoverCups);
    first(true);
    second(true);
    Frame();
    // The save is checked one frame after the answers; closing the popup and going home get 30
    // frames more.
    EXPECT_EQ(SavedCups(), "100");
    Frames(30);
    EXPECT_EQ(profile->pCups(), 100);
    EXPECT_FALSE(popup->isShowing);
    EXPECT_FALSE(screen->isShowing) << "home";
    EXPECT_EQ(director->gameState, Structs::GameState::NoGame);
}

TEST_F(RecoverCupsTest, ClosingBringsTheHomeButtonAndNoRollOverPopupCupsShowsNothing) {
    Lose();
    PanelPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Closing gives nothing back: the cups stay at 75 and no video is requested.
    popup->OnClose();
    Frames(30);
    EXPECT_TRUE(ShownWidget(screen->buttonMenu));
    EXPECT_EQ(profile->pCups(), 75);
    EXPECT_TRUE(screen->isShowing);
    EXPECT_EQ(videos, 0);

    Restart();
    // Set before Lose, since Lose runs both Setup and the reveal in which the popup would open.
    data->gameplayStat.popupCups = 0;
    Lose();
    popup = Popup();
    // Passes for no popup at all as well as for one that exists but is closed.
    EXPECT_FALSE(popup && popup->isShowing);
    EXPECT_TRUE(ShownWidget(screen->buttonMenu));
}

}  // namespace
}  // namespace match_test
