// The game core's hooks on the later subsystems: empty ones do nothing and say so, the installed ones
// reach the objects the game manager registered, and the process reset empties them.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/LeagueHooks.h"
#include "core/MatchHooks.h"
#include "core/NetworkHooks.h"
#include "core/ServiceHooks.h"
#include "core/WebRequestDirector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "tests/support/GameCoreFixture.h"

namespace {

TEST(CoreHooks, TheProcessResetEmptiesEveryHook) {
    testing_support::InstallGameHooks();
    // Proves the hooks were filled first; without it the expectations after the reset would also
    // hold if nothing had been installed.
    ASSERT_TRUE(core::Network().reconnect);
    engine::ResetProcessState();
    // A chain of || fails as soon as one hook is still set, so a failure here does not tell which
    // one was left.
    EXPECT_FALSE(core::Network().reconnectWithMessage || core::Network().forceReconnect ||
                 core::Network().reconnect);
    EXPECT_FALSE(core::Match().currentMatch);
    EXPECT_FALSE(core::Leagues().divisionCups);
    const core::ServiceHooks& s = core::Services();
    EXPECT_FALSE(s.isShowingAd || s.isPurchasing || s.gamesServicesConnected || s.gamesServicesUserName ||
                 s.addPermissionsManager || s.isLogging || s.connectChat);
}

class CoreHooksTest : public GameCoreTest {
  protected:
    GameManager* MakeManager() {
        auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // One frame passes before the pointer is handed out, so what the manager does in its first
        // frame is over when the test goes on.
        Frame();
        return gm;
    }
};

TEST_F(CoreHooksTest, EmptyHooksDoNothing) {
    // Assigning an empty value clears a whole table of hooks at once. It happens before any object
    // is made, so the manager and directors below exist while the hooks stay empty.
    core::Network() = {};
    core::Match() = {};
    core::Leagues() = {};
    MakeManager();
    // Both directors are really there, so the false and empty answers below come from the empty
    // hooks and not from a missing object.
    engine::GameObject::Create("Match")->AddComponent<NetworkDirector>();
    engine::GameObject::Create("Match")->AddComponent<GameDirector>();
    Frame();
    engine::LogCapture log;
    EXPECT_FALSE(core::ReconnectWithMessage("x"));
    EXPECT_FALSE(core::ForceReconnect());
    EXPECT_FALSE(core::Reconnect());
    EXPECT_FALSE(core::CurrentMatch().has_value());
    EXPECT_TRUE(core::DivisionCups().empty());
    EXPECT_FALSE(log.Contains("NetworkDirector.")) << "no director was reached";
    // The caller one level up turns the hook's false answer into an error in the log, with the
    // message in brackets.
    WebRequestDirector::ReconnectWithMessage("userInfo");
    EXPECT_TRUE(log.ContainsError("disconnected [userInfo] and no network director to restart"));
}

TEST_F(CoreHooksTest, TheRoomClientIsTheOneTheGameManagerRegistered) {
    engine::GameObject::Create("Loose")->AddComponent<NetworkDirector>();
    Frame();  // registers nowhere: there is no game manager yet
    {
        // The inner block ends this capture before the second one starts, so the checks after it
        // see only later log lines.
        engine::LogCapture log;
        EXPECT_FALSE(core::Reconnect());
        EXPECT_FALSE(core::ReconnectWithMessage("x"));
        EXPECT_FALSE(log.Contains("NetworkDirector."));
    }
    // The order matters: the manager must exist before the director's first frame. The loose
    // director above had its first frame too early and stays unregistered.
    GameManager* gm = MakeManager();
    engine::GameObject::Create("Match")->AddComponent<NetworkDirector>();
    Frame();
    ASSERT_TRUE(gm->networkDirector);
    engine::LogCapture log;
    // Each hook returns true once a director is reached, and the log line proves that the call
    // arrived there.
    EXPECT_TRUE(core::Reconnect());
    EXPECT_TRUE(log.ContainsError("NetworkDirector.Reconnect"));
    EXPECT_TRUE(core::ReconnectWithMessage("gameInfoURL:1"));
    EXPECT_TRUE(log.ContainsError("[gameInfoURL:1]"));
    EXPECT_TRUE(core::ForceReconnect());
    EXPECT_TRUE(log.Contains("NetworkDirector.ForceReconnect"));
}

TEST_F(CoreHooksTest, TheRunningMatchIsReadFromItsDirector) {
    // With no director in the scene the answer is an empty optional, not a status with default
    // values.
    EXPECT_FALSE(core::CurrentMatch().has_value());
    // Neither a game manager nor a frame is needed here: the director is found as soon as the
    // component has been added.
    auto* director = engine::GameObject::Create("Match")->AddComponent<GameDirector>();
    director->gameState = Structs::GameState::StrategyPhase;
    director->vsIA = true;
    director->matchOpponentType = Structs::MatchOpponentType::Practice;
    const std::optional<core::MatchStatus> match = core::CurrentMatch();
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->gameState, Structs::GameState::StrategyPhase);
    EXPECT_TRUE(match->vsIA);
    EXPECT_EQ(match->matchOpponentType, Structs::MatchOpponentType::Practice);
}

}  // namespace
