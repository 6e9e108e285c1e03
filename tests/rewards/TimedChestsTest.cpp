// The free chest and the goals chest of the match tab on the server clock: taking them, their rests and
// countdowns, the goals chest's goals, refill videos and looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/CorvathUtils.h"
#include "core/UpdateManager.h"
#include "engine/Time.h"
#include "engine/ui/UIWidget.h"
#include "platform/LocalNotifications.h"
#include "rewards/FreeChest.h"
#include "rewards/GoalChest.h"
#include "rewards/ShowParticles.h"
#include "shop/MobileNotificationsManager.h"
#include "shop/NotificationsManager.h"
#include "shop/PanelPopup.h"
#include "tests/rewards/ChestShowFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace rewards_test {
namespace {

using namespace std::chrono;

// 2027-03-05 10:00:00 UTC.
const GameVersionManager::DateTime kTen = sys_days(year(2027) / 3 / 5) + hours(10);

// Both chests sit under one tab and run on the same server clock, which starts at ten. A test
// moves time in two steps: it writes version->currentTime to jump close to an edge, then runs
// frames to walk over it. Player fields are set before Setup(), which brings the chest in line
// with them.
class TimedChestsTest : public ChestShowTest {
  protected:
    void SetUp() override {
        ChestShowTest::SetUp();
        gameManager->gameObject()->AddComponent<UpdateManager>();
        gameManager->gameObject()->AddComponent<MobileNotificationsManager>();
        // The two fives are the coins: one opening of the free chest has to raise the profile by
        // exactly 5, so its test needs no range.
        SetAllChests({0, {true, 5, 5}, {}, {}});
        // The goals chest's target. Later numbers depend on it: 12 goals leave 2 after an opening,
        // and labels read "2/10" or "9/10".
        data.gameplayStat.chestGoals = 10;
        version->IsVersionLoaded = true;
        version->currentTime = kTen;
        // Set as a pair with currentTime: together they say that the server shows ten at this
        // moment of engine time.
        version->lastRealTimeSinceStartup = engine::Time::realtimeSinceStartup();
        auto* tab = engine::GameObject::Create("Tab", uiRoot);
        freeChest = FreeChest::Create(tab);
        goalChest = GoalChest::Create(tab);
    }
    [[nodiscard]] bool Shown(const engine::Ref<engine::GameObject>& go) const {
        return go && go->activeSelf();
    }
    // The value the pool sends last for a field.
    [[nodiscard]] std::string LastPoolValue(const std::string& key) const {
        // The loop has no break, so a later pair with the same key overwrites an earlier one.
        // Without save data or a matching key the marker stays, which no expected value such as
        // "0" or "1" can equal.
        std::string value = "<none>";
        if (player->poolSaveData)
            for (const FieldValue& pair : player->poolSaveData->listFieldsValues)
                if (pair.key == key) value = pair.value;
        return value;
    }
    // Seconds until the pending reminder with that text fires; -1 when none is pending.
    [[nodiscard]] static int32_t Reminder(const std::string& text) {
        // Text and title must both match, and the first such entry gives the result. A real delay
        // is not negative, so -1 can prove that a reminder was cancelled.
        for (const platform::LocalNotification& n : platform::LocalNotifications::Current().pending())
            if (n.text == text && n.title == "Kickvale") return n.delaySeconds;
        return -1;
    }
    [[nodiscard]] bool ShowOpened() const {
        // The validity check comes first, so Instance() is not asked for when there is no panel
        // yet.
        return PanelOpenChest::isValid() && PanelOpenChest::Instance()->isShowing;
    }

    FreeChest* freeChest = nullptr;
    GoalChest* goalChest = nullptr;
};

// The shop's video popup, keeping the goals chest offers it gets.
class OfferPopup : public PanelPopup {
  public:
    // Nothing is shown or played here; the callbacks are only stored. A test counts the entries to
    // count offers, and calls a stored reward by hand to act as a video watched to its end. Both
    // lists grow together, so the same index in each belongs to the same offer.
    void ShowGoalChest(std::function<void()> videoReward, std::function<void()> close) override {
        rewards.push_back(std::move(videoReward));
        closes.push_back(std::move(close));
    }
    std::vector<std::function<void()>> rewards;
    std::vector<std::function<void()>> closes;
};

// Starts from the one state in which an offer is possible: the chest rests until 15:00 and one
// refill is left. Each test then changes the percent or a single condition.
class GoalChestOfferTest : public TimedChestsTest {
  protected:
    void SetUp() override {
        TimedChestsTest::SetUp();
        popup = engine::GameObject::Create("PanelPopup", uiRoot)->AddComponent<OfferPopup>();
        // Takes the place of the menu's popup, so offers made by the chest land in the recorder.
        menu->panelPopup = popup;
        player->goalschestavailable = 0;
        player->refresh_goal_chest = 1;
        player->goalsChestDateTime = kTen + hours(5);
        goalChest->Setup();
    }
    OfferPopup* popup = nullptr;
};

// The first row meets all three conditions, and each other row breaks just one of them, so a
// failing row names the condition that was ignored.
TEST_F(GoalChestOfferTest, TheOfferNeedsTheChanceARestAndARefillLeft) {
    struct Case {
        const char* what;
        int32_t percent, available, refills;
        bool offered;
    } cases[] = {
        {"always, resting with a refill", 100, 0, 1, true},
        {"never", 0, 0, 1, false},
        {"collecting", 100, 1, 1, false},
        {"no refill left", 100, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popup->rewards.clear();
        data.gameplayStat.popupGoalChest = c.percent;
        player->goalschestavailable = c.available;
        player->refresh_goal_chest = c.refills;
        // At 100 and 0 percent the draw must not matter, so twenty calls give exactly 20 or 0
        // offers. A comparison that is wrong for a rare draw could slip past a single call.
        for (int i = 0; i < 20; ++i) goalChest->ShowPopupVideo();
        EXPECT_EQ(popup->rewards.size(), c.offered ? 20u : 0u);
    }
    EXPECT_EQ(player->goalschestavailable, 0) << "an offer alone changes nothing";
}

TEST_F(GoalChestOfferTest, TheDrawFromOneToAHundredIsOfferedUpToThePercentInclusive) {
    for (uint32_t seed : {3u, 11u, 42u}) {
        SCOPED_TRACE(seed);
        // The same seed gives the same draw, so the test can read the number first and then let
        // the chest draw it again. This relies on ShowPopupVideo() taking its number as the first
        // one after seeding, with the same range.
        CorvathUtils::SetRandomSeed(seed);
        const int32_t draw = CorvathUtils::RandomRange(1, 101);
        // Probes both sides of the limit. If the draw is 40, a percent of 39 must give no offer
        // and 40 must give one. A draw of 1 makes the lower probe 0, which never offers.
        for (int32_t percent : {draw - 1, draw}) {
            popup->rewards.clear();
            data.gameplayStat.popupGoalChest = percent;
            // Seeding again is needed for each percent, since the draw above and the previous
            // round have already moved the generator on.
            CorvathUtils::SetRandomSeed(seed);
            goalChest->ShowPopupVideo();
            EXPECT_EQ(popup->rewards.size(), percent == draw ? 1u : 0u) << "draw " << draw;
        }
    }
}

TEST_F(GoalChestOfferTest, TheOfferFollowsOneShowEndAndItsVideoRefillsTheChest) {
    data.gameplayStat.popupGoalChest = 100;
    // Subscribes by hand, so the handler is tested without opening a chest first; the next test
    // reaches it through OnClick().
    EventsManager::OnFinishOpenChest.Add(goalChest, &GoalChest::ShowPopupVideo);
    EventsManager::CastFinishOpenChest();
    EventsManager::CastFinishOpenChest();
    ASSERT_EQ(popup->rewards.size(), 1u) << "it unsubscribes itself";
    EXPECT_FALSE(popup->closes.front()) << "no close action";

    // Calling the stored callback stands for the watched video. It spends the only refill, 1 to 0,
    // and sets the chest collecting again.
    popup->rewards.front()();
    EXPECT_EQ(player->goalschestavailable, 1);
    EXPECT_EQ(player->refresh_goal_chest, 0);
    EXPECT_EQ(PoolValue("refresh_goal_chest"), "0");
    EXPECT_TRUE(videos.empty()) << "the popup plays the video itself";
    // The look changes about half a second after the refill, so the containers are checked only
    // after 0.6 s.
    Run(0.6);
    EXPECT_FALSE(Shown(goalChest->timeContainer));
    EXPECT_FALSE(Shown(goalChest->containerVideoElements));
}

TEST_F(GoalChestOfferTest, OpeningTheChestOffersTheRefillOnceItsShowEndsByChance) {
    for (int32_t percent : {100, 0}) {
        SCOPED_TRACE(percent);
        popup->rewards.clear();
        data.gameplayStat.popupGoalChest = percent;
        // Available with 12 goals of 10, and with the rest's end an hour in the past, the chest
        // can be opened. The tap then puts it to rest, and with the refill set above that meets
        // the conditions for an offer.
        player->goalschestavailable = 1;
        player->goalschestcurrent = 12;
        player->refresh_goal_chest = 1;
        player->goalsChestDateTime = kTen - hours(1);
        goalChest->Setup();
        goalChest->OnClick();
        EXPECT_TRUE(popup->rewards.empty()) << "not before the show ends";
        EventsManager::CastFinishOpenChest();
        // The second cast checks that the subscription made by the tap is gone: at 100 percent a
        // handler left behind would give 2 offers instead of 1.
        EventsManager::CastFinishOpenChest();
        EXPECT_EQ(popup->rewards.size(), percent == 100 ? 1u : 0u);
        // Closes the show of this round, so that the next round starts without an open panel.
        if (PanelOpenChest::isValid()) PanelOpenChest::Instance()->Hide(true, 0.0f);
    }
}

TEST_F(TimedChestsTest, TheFreeChestTakenAtTenIsBackAtFourteen) {
    // A rest that ended a minute ago, so Setup() must find the chest ready.
    player->freeChestDateTime = kTen - minutes(1);
    freeChest->Setup();
    EXPECT_TRUE(freeChest->isToOpen);
    EXPECT_EQ(freeChest->background->spriteName(), "Spr_BaseOpenChest");
    EXPECT_EQ(freeChest->chest1->spriteName(), "FreeChest1On");
    EXPECT_TRUE(Shown(freeChest->labOpen));
    EXPECT_FALSE(Shown(freeChest->timeElements));

    const int32_t coins = player->pCoins();
    freeChest->OnClick();
    // The saved text is the end of the rest, not the moment of taking: 10:00 plus four hours.
    EXPECT_EQ(player->freechesttime, "2027-03-05 14:00:00");
    EXPECT_EQ(PoolValue("freechesttime"), "2027-03-05 14:00:00");
    EXPECT_FALSE(freeChest->isToOpen);
    EXPECT_EQ(freeChest->chest2->spriteName(), "FreeChest2OFF");
    EXPECT_TRUE(Shown(freeChest->timeElements));
    ASSERT_TRUE(ShowOpened());
    EXPECT_EQ(PanelOpenChest::Instance()->chestType, Structs::ChestType::Free);
    EXPECT_EQ(player->pCoins() - coins, 5) << "the chest's coins are in the profile";
    EXPECT_EQ(Reminder("NOTIFICATION_FREE_CHEST"), 4 * 3600);
    // The panel is closed here so that the next ShowOpened() can tell whether the second tap
    // opened a new show.
    PanelOpenChest::Instance()->Hide(true, 0.0f);

    // A tap while it waits does nothing.
    freeChest->OnClick();
    EXPECT_FALSE(ShowOpened());
    EXPECT_EQ(player->pCoins() - coins, 5);

    // Four hours of server time, the last seconds frame by frame.
    version->currentTime = kTen + hours(4) - milliseconds(2500);
    Frame(1.0);
    EXPECT_EQ(freeChest->labTimeChest->text(), "1MainMenuChestSeconds");
    Frame(1.0);
    EXPECT_FALSE(freeChest->isToOpen);
    Frame(1.0);
    EXPECT_TRUE(freeChest->isToOpen);
    EXPECT_EQ(freeChest->background->spriteName(), "Spr_BaseOpenChest");
    EXPECT_TRUE(Shown(freeChest->labOpen));
}

TEST_F(TimedChestsTest, OpeningTheGoalsChestKeepsTheGoalsBeyondItsTargetAndRestsTwelveHours) {
    player->goalschestavailable = 1;
    player->goalschestcurrent = 12;
    goalChest->Setup();
    EXPECT_TRUE(goalChest->canOpen);
    EXPECT_TRUE(Shown(goalChest->labOpen));
    EXPECT_EQ(goalChest->background->spriteName(), "Spr_BaseOpenChest");

    goalChest->OnClick();
    // The opening costs the target and not the whole count: 12 - 10 = 2 goals stay for the next
    // round.
    EXPECT_EQ(player->goalschestcurrent, 2);
    EXPECT_EQ(player->goalschestavailable, 0);
    EXPECT_EQ(player->goalschesttime, "2027-03-05 22:00:00");
    EXPECT_EQ(PoolValue("goalschestcurrent"), "2");
    EXPECT_EQ(PoolValue("goalschestavailable"), "0");
    EXPECT_EQ(PoolValue("goalschesttime"), "2027-03-05 22:00:00");
    ASSERT_TRUE(ShowOpened());
    EXPECT_EQ(PanelOpenChest::Instance()->chestType, Structs::ChestType::Goals);
    EXPECT_EQ(goalChest->goalsShowed, 2);
    EXPECT_FALSE(goalChest->canOpen);
    EXPECT_EQ(goalChest->chestIcon->spriteName(), "GoalChestOFF");
    EXPECT_EQ(Reminder("NOTIFICATION_GOAL_CHEST"), 12 * 3600);

    // During the show a tap starts no refill; its end allows them again.
    player->refresh_goal_chest = 1;
    goalChest->OnClick();
    EXPECT_TRUE(videos.empty());
    EventsManager::CastFinishOpenChest();
    EXPECT_TRUE(goalChest->canRefresh);

    // The rest ends with the server clock: the chest collects again, saved.
    version->currentTime = kTen + hours(12) - milliseconds(1500);
    Frame(1.0);
    EXPECT_EQ(goalChest->labTimeChest->text(), "0MainMenuChestSeconds");
    EXPECT_EQ(player->goalschestavailable, 0);
    // The frame at the end of the rest (the tick alone: more frames would let the pool be posted).
    version->currentTime = kTen + hours(12);
    goalChest->DoUpdate();
    EXPECT_EQ(player->goalschestavailable, 1);
    // The opening has already sent "0" for this field, so the value that counts is the last one in
    // the list.
    EXPECT_EQ(LastPoolValue("goalschestavailable"), "1");
    EXPECT_EQ(goalChest->labGoals->text(), "2/10");
    EXPECT_FALSE(Shown(goalChest->timeContainer));
}

TEST_F(TimedChestsTest, ARestingGoalsChestOffersItsVideoOnlyWithRefillsLeft) {
    struct Case {
        int32_t refills;
        bool video;
        float timerX;
        const char* background;
    } cases[] = {{0, false, 105.0f, "Spr_BaseChestGrey"}, {1, true, -125.0f, "Spr_BaseOpenChest"}};
    player->goalschestavailable = 0;
    player->goalsChestDateTime = kTen + hours(3);
    // The row without refills has to come first: videos is not cleared between rows, so the
    // expected sizes 0 and 1 are running totals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refills);
        player->refresh_goal_chest = c.refills;
        goalChest->Setup();
        EXPECT_EQ(Shown(goalChest->containerVideoElements), c.video);
        EXPECT_TRUE(Shown(goalChest->timeContainer));
        // The timer shares its row with the video elements: it stands at 105 when they are hidden
        // and moves to -125 when they are shown.
        EXPECT_EQ(goalChest->timeContainer->localPosition().x, c.timerX);
        EXPECT_EQ(goalChest->timeContainer->localPosition().y, -12.0f);
        EXPECT_EQ(goalChest->background->spriteName(), c.background);
        EXPECT_FALSE(Shown(goalChest->goalsElements));
        goalChest->OnClick();
        EXPECT_EQ(videos.size(), c.video ? 1u : 0u) << "a refill video only with refills left";
    }
}

TEST_F(TimedChestsTest, ARefillCollectsAgainAtOnce) {
    player->goalschestavailable = 0;
    player->goalschestcurrent = 3;
    player->refresh_goal_chest = 1;
    player->goalsChestDateTime = kTen + hours(8);
    // The reminder is created by hand because no chest is opened in this test. Without it the
    // later check for -1 would pass even if the refill cancelled nothing.
    NotificationsManager::CreateNotification(NotificationsManager::NOTIFICATION_IDS::GOAL_CHEST, "Kickvale",
                                             "NOTIFICATION_GOAL_CHEST", hours(8));
    goalChest->Setup();
    goalChest->OnClick();
    Frame();  // the video's reward arrives at the next frame
    ASSERT_EQ(videos, std::vector<Structs::VideoType>{Structs::VideoType::refreshGoalSafe});
    EXPECT_EQ(Reminder("NOTIFICATION_GOAL_CHEST"), -1) << "the reminder of the rest's end is cancelled";
    EXPECT_EQ(player->goalschestavailable, 1);
    EXPECT_EQ(player->refresh_goal_chest, 0);
    // The refill moves the end of the rest from 18:00 to the present moment.
    EXPECT_EQ(player->goalschesttime, "2027-03-05 10:00:00");
    EXPECT_EQ(PoolValue("refresh_goal_chest"), "0");
    EXPECT_EQ(PoolValue("goalschestavailable"), "1");
    EXPECT_EQ(PoolValue("goalschesttime"), "2027-03-05 10:00:00");
    EXPECT_TRUE(goalChest->fxChestRecharge->isPlaying());
    EXPECT_NE(std::find(Sounds().begin(), Sounds().end(), "Chest_Refresh"), Sounds().end());
    // The look follows half a second later.
    EXPECT_TRUE(Shown(goalChest->containerVideoElements));
    Run(0.6);
    EXPECT_FALSE(Shown(goalChest->containerVideoElements));
    EXPECT_FALSE(Shown(goalChest->timeContainer));
    // The goals collected before the rest survive the refill, so the count goes on from 3.
    EXPECT_EQ(goalChest->labGoals->text(), "3/10");

    // A video not watched changes nothing.
    player->goalschestavailable = 0;
    player->refresh_goal_chest = 1;
    goalChest->Setup();
    videoRewarded = false;
    goalChest->OnClick();
    EXPECT_EQ(player->goalschestavailable, 0);
    EXPECT_EQ(player->refresh_goal_chest, 1);
}

// The rows sit on the edges: the second win counts while the first does not, and 9 goals may still
// become 10 while 10 stay at 10. The function works on the player alone, so no chest is set up.
TEST_F(TimedChestsTest, AMatchGoalCountsOnlyWhileTheChestCollectsAndIsNotFull) {
    struct Case {
        const char* what;
        int32_t wins, available, current;
        bool counted;
    } cases[] = {
        {"collecting", 2, 1, 9, true},
        {"the first win's match", 1, 1, 0, false},
        {"resting", 5, 0, 2, false},
        {"full", 5, 1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->stats_matchs_wins = c.wins;
        player->goalschestavailable = c.available;
        player->goalschestcurrent = c.current;
        EXPECT_EQ(GoalChest::AddGoalFromMatch(*player), c.counted);
        EXPECT_EQ(player->goalschestcurrent, c.current + (c.counted ? 1 : 0));
    }
}

TEST_F(TimedChestsTest, GoalsFlyingInFillTheMarkersUntilTheChestIsFull) {
    player->goalschestavailable = 1;
    player->goalschestcurrent = 10;
    // The player already owns all 10 goals, but only 8 are shown because two are still on their
    // way. The label, markers and canOpen follow the shown number.
    goalChest->goalsShowed = 8;
    goalChest->SetDesign();
    EXPECT_EQ(goalChest->labGoals->text(), "8/10");
    // The list starts at 0, so index 7 is the eighth marker and index 8 the ninth.
    EXPECT_TRUE(Shown(goalChest->listGoals[7]));
    EXPECT_FALSE(Shown(goalChest->listGoals[8]));
    goalChest->AddGoal();
    // The second punch starts while the first is still running. If it took the enlarged scale as
    // its base, the button would not return to 1.
    goalChest->TweenButton();
    goalChest->TweenButton();
    EXPECT_EQ(goalChest->labGoals->text(), "9/10");
    EXPECT_TRUE(Shown(goalChest->listGoals[8]));
    EXPECT_FALSE(goalChest->canOpen);
    Run(0.2);
    EXPECT_EQ(goalChest->gameObject()->localScale().x, 1.0f) << "punches do not pile up";
    // The tenth shown goal reaches the target, so the goals give way to the open label.
    goalChest->AddGoal();
    EXPECT_TRUE(goalChest->canOpen);
    EXPECT_FALSE(Shown(goalChest->goalsElements));
    EXPECT_TRUE(Shown(goalChest->labOpen));
}

}  // namespace
}  // namespace rewards_test
