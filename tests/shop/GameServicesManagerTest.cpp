// Game-services sign-in over the local SDK on the manual clock: the order of the sign-in's events, calls
// ignored while signing in, sign-out, reports with their retry, and leaderboards with their players' names.
#include "shop/GameServicesManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "platform/LocalGameServicesSdk.h"
#include "tests/support/GameCoreFixture.h"

namespace {

using States = GameServicesManager::ConnectionStates;

// Where a check stands before the next Frames call, the effect has to happen inside the call
// itself; where it stands after, the service's answer is given frames to arrive.
class GameServicesTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        sdk = engine->AddSystem<platform::LocalGameServicesSdk>();
        manager = engine::GameObject::Create("Services")->AddComponent<GameServicesManager>();
        GameServicesManager::OnLogin.Add(this, "log", [this] { log.push_back("OnLogin"); });
        GameServicesManager::OnLogout.Add(this, "log", [this] { log.push_back("OnLogout"); });
        GameServicesManager::OnConnectResult.Add(
            this, "log", [this](States s) { log.push_back("OnConnectResult " + std::to_string(int(s))); });
        Frame();
    }
    void SignIn() {
        manager->Login(nullptr);
        // Two frames bring the local SDK's answer. The log is cleared afterwards so a test sees
        // only what follows the sign-in.
        Frames(2);
        ASSERT_EQ(manager->connectionState, States::Connected);
        log.clear();
    }

    platform::LocalGameServicesSdk* sdk = nullptr;
    GameServicesManager* manager = nullptr;
    // One list for the three events and the tests' own callbacks, so their order can be compared
    // in a single check. States are written as integers: 3 is Connected, 1 is Disconnected.
    std::vector<std::string> log;
};

TEST_F(GameServicesTest, ASignInRaisesOnLoginThenCallsBackThenReportsTheResult) {
    manager->Login([this](States s) { log.push_back("callback " + std::to_string(int(s))); });
    EXPECT_EQ(manager->connectionState, States::Connecting);
    EXPECT_TRUE(log.empty()) << "Connecting is set without an event";
    // Asked again while connecting: nothing, and no second callback.
    manager->Login([this](States) { log.push_back("second"); });
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"OnLogin", "callback 3", "OnConnectResult 3"}));
    // One call to the SDK, so the second Login ended in the manager and did not reach the service.
    EXPECT_EQ(sdk->SignInCalls(), 1);
    EXPECT_EQ(manager->GetUserId(), "g-local-player");
    EXPECT_EQ(manager->GetUserName(), "Local Player");
    EXPECT_EQ(manager->GetUserMail(), "player@kickvale.example");
    manager->Login([this](States) { log.push_back("while connected"); });
    Frames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(GameServicesTest, AFailedSignInEndsDisconnectedWithOnLogout) {
    sdk->SetSignInSucceeds(false);
    States got = States::None;
    manager->Login([&](States s) { got = s; });
    Frames(2);
    EXPECT_EQ(got, States::Disconnected);
    EXPECT_EQ(log, (std::vector<std::string>{"OnLogout", "OnConnectResult 1"}));
    EXPECT_EQ(manager->GetUserId(), "");
}

TEST_F(GameServicesTest, LogoutSignsOutOnlyWhenSignedIn) {
    int calls = 0;
    manager->Logout([&] { ++calls; });
    // The callback runs inside Logout, without a frame, even though nobody was signed in.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.empty()) << "no event while already disconnected";
    SignIn();
    manager->Logout([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log, std::vector<std::string>{"OnLogout"});
    EXPECT_FALSE(sdk->SignedIn());
}

TEST_F(GameServicesTest, ReportsUnlockOrIncrementAndRetryAFailure) {
    manager->ReportAchievement("first_goal", 0);  // not signed in: dropped
    // Thirty frames leave time for a late attempt, so zero calls means the report was not kept for
    // later.
    Frames(30);
    EXPECT_EQ(sdk->ReportCalls(), 0);
    SignIn();
    // The step count picks the kind of report: 0 unlocks the achievement, 3 adds three steps and
    // leaves it locked.
    manager->ReportAchievement("first_goal", 0);
    manager->ReportAchievement("goals", 3);
    sdk->FailNextReports(1);
    manager->ReportScore("cups", 120);
    Frames(40);
    ASSERT_EQ(sdk->Achievements().count("first_goal"), 1u);
    EXPECT_TRUE(sdk->Achievements().at("first_goal").unlocked);
    EXPECT_EQ(sdk->Achievements().at("first_goal").steps, 0);
    EXPECT_EQ(sdk->Achievements().at("goals").steps, 3);
    EXPECT_FALSE(sdk->Achievements().at("goals").unlocked);
    EXPECT_EQ(sdk->BestScores().at("cups"), 120) << "the first report failed and was tried again";
    // Two achievements, the failed score report and its second try: 2 + 1 + 1 = 4.
    EXPECT_EQ(sdk->ReportCalls(), 4);
}

TEST_F(GameServicesTest, AReportTheServiceNeverTakesEnds) {
    SignIn();
    // The service refuses longer than the manager keeps trying, so the manager's own limit has to
    // end the report and no score is stored.
    sdk->FailNextReports(100);
    manager->ReportScore("cups", 7);
    Frames(150);
    EXPECT_EQ(sdk->ReportCalls(), GameServicesManager::kReportTries);
    EXPECT_TRUE(sdk->BestScores().empty());
}

TEST_F(GameServicesTest, ScreensOpenWhenSignedInOrAfterASignIn) {
    manager->ShowLeaderboards(States::None);
    // Signed out, the call starts a sign-in and the screen waits for it; the achievements screen
    // below opens within the call because the player is connected by then.
    EXPECT_EQ(sdk->LeaderboardScreens(), 0);
    Frames(2);
    EXPECT_EQ(sdk->LeaderboardScreens(), 1) << "opened after the sign-in";
    manager->ShowAchievements(States::None);
    EXPECT_EQ(sdk->AchievementScreens(), 1);
}

TEST_F(GameServicesTest, ALeaderboardComesWithItsPlayersNames) {
    SignIn();
    sdk->SetScores("cups", {{1, "a", 300, {}, "300"}, {2, "b", 250, {}, "250"}});
    // Added in the opposite order to the scores, so a name has to be matched by the user id, not
    // by position.
    sdk->AddUser({"b", "Bea"});
    sdk->AddUser({"a", "Ann"});
    auto rows = manager->LoadLeaderboards("cups");
    // The list is handed out empty and filled in place: the same list holds both rows three frames
    // later.
    EXPECT_TRUE(rows->empty());
    Frames(3);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].userName, "Ann");
    EXPECT_EQ((*rows)[1].userName, "Bea");
    EXPECT_EQ((*rows)[1].value, 250);
    EXPECT_TRUE(manager->LoadLeaderboards("none")->empty());
}

}  // namespace
