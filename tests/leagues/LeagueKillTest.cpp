// A game killed between the grant of a finished league's reward and its report: kickvale-webservice runs on
// its own with a player whose league group has ended, a headless game opens the end-of-league popup at the
// menu's start and is killed once the reward is granted. The next start on the same data folder reports
// the place without granting again, and the service counts one finish.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "core/CryptManager.h"
#include "services/webservice/ProfileStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;
using testing_support::PortOf;

constexpr auto kWait = testing_support::kHangGuard;

// The player's profile as the service answers its load; null when it does not answer.
platform::Json Profile(int port, int64_t player) {
    httplib::Client web("127.0.0.1", port);
    web.set_read_timeout(kWait);
    const platform::Json info = {{"idplayer", player}, {"locale", "XX"}, {"fullInfo", 1}};
    auto reply = web.Post("/userInfo.php",
                          httplib::Params{{"info", CryptManager::EncryptString(platform::DumpJson(info))}});
    if (!reply || reply->status != 200) return nullptr;
    auto plain = CryptManager::DecryptString(reply->body);
    auto profile =
        plain ? platform::ParseJson(plain.Value()) : platform::Result<platform::Json>(platform::Fail("no"));
    return profile ? profile.Value() : nullptr;
}

ChildProcess Game(int port, const std::string& device) {
    return ChildProcess(KICKVALE_GAME_BIN,
                        {"--headless", "--verbose", "--set", "dataFolder=" + device, "--set",
                         "gameVersionUrl=http://127.0.0.1:" + std::to_string(port) + "/gameInfoURL.php"},
                        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
}

TEST(LeagueKillTest, AKillBetweenTheGrantAndTheReportGrantsOnceAndTheServiceCountsOneFinish) {
    testing_support::TempFolder run;
    const std::string db = run.path() + "/web.db";
    const std::string device = run.path() + "/device";
    ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", db});
    auto line = web.WaitForText("kickvale-webservice: serving on", kWait);
    ASSERT_TRUE(line) << web.Output();
    const int port = PortOf(*line);
    const int64_t id = testing_support::SeedPlayer(
        port, {{"guid", "GUIDLEAGUEKILL"}, {"tutorial_game", "0"}, {"level", "5"}, {"coins", "100"}});
    ASSERT_GT(id, 0);
    ASSERT_TRUE(testing_support::DeviceOf(device, id));
    const platform::Json before = Profile(port, id);
    ASSERT_TRUE(before.is_object());
    const int64_t group = before.value("current_league_game", int64_t{-1});
    ASSERT_GT(group, 0) << "a level-5 player is put into a league group";
    const int64_t coins = before.value("coins", int64_t{0});
    {
        // The group's window closes; the running service reads the same store.
        auto store = webservice::ProfileStore::Open(db);
        ASSERT_TRUE(store.Ok()) << store.Error();
        ASSERT_TRUE(store.Value()->SetLeagueWindow(group, "2020-01-01 00:00:00", "2020-01-08 00:00:00").Ok());
    }

    {
        ChildProcess game = Game(port, device);
        ASSERT_TRUE(game.WaitForText("PanelFinishLeague: the reward of place 1 is granted", kWait))
            << game.Output();
        ::kill(game.pid(), SIGKILL);
        int status = 0;
        ::waitpid(game.pid(), &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    // The next start reports the place, and the player goes on in a new group.
    {
        ChildProcess game = Game(port, device);
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        platform::Json after;
        while (std::chrono::steady_clock::now() < deadline) {
            after = Profile(port, id);
            if (after.is_object() && after.value("current_league_game", group) != group) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(after.is_object());
        EXPECT_NE(after.value("current_league_game", group), group) << game.Output();
        ASSERT_TRUE(game.WaitForText("PanelFinishLeague: this league's reward was granted already", kWait))
            << game.Output();
        // The grant's save reaches the service once, from the first run or the second.
        const auto saved = std::chrono::steady_clock::now() + kWait;
        while (Profile(port, id).value("coins", int64_t{0}) == coins &&
               std::chrono::steady_clock::now() < saved)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        game.Stop();
    }
    EXPECT_EQ(Profile(port, id).value("coins", int64_t{0}), coins + 500)
        << "league 0's first place: 500 coins";
    web.Stop();
    auto store = webservice::ProfileStore::Open(db);
    ASSERT_TRUE(store.Ok()) << store.Error();
    EXPECT_EQ(store.Value()->CountItems(id, "league"), 1) << "one finish of the group";
}

}  // namespace
