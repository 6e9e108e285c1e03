// Two games of one club meet on its chat: kickvale-webservice (with the club in its store) and
// kickvale-realtime (whose chat asks the web service about club channels) run as their own processes, and
// each of two headless games, once in the menu, counts both players on the club channel.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;
using testing_support::PortOf;

constexpr auto kWait = testing_support::kHangGuard;
constexpr const char* kKey = "four-process-chat-key";

TEST(ChatClubTest, TwoGamesOfOneClubEachCountTwoSubscribers) {
    testing_support::TempFolder folder;
    const std::string db = folder.path() + "/web.db";
    int64_t ann = 0;
    int64_t bob = 0;
    {
        ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", db});
        auto line = web.WaitForText("kickvale-webservice: serving on", kWait);
        ASSERT_TRUE(line) << web.Output();
        ann = testing_support::SeedPlayer(
            PortOf(*line), {{"guid", "GUIDANN00001"}, {"nickname", "Ann"}, {"tutorial_game", "0"}});
        bob = testing_support::SeedPlayer(
            PortOf(*line), {{"guid", "GUIDBOB00002"}, {"nickname", "Bob"}, {"tutorial_game", "0"}});
        ASSERT_GT(ann, 0);
        ASSERT_GT(bob, 0);
        web.Stop();
    }
    // Club 125 with both players, in the tables and in their profiles.
    ASSERT_TRUE(testing_support::SeedClub(db, 125, "Lions", {{ann, 1, "Ann"}, {bob, 4, "Bob"}}));
    const int roomsPort = testing_support::FreePort();
    ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", db, "--set",
                                               "webservice.portPhoton=" + std::to_string(roomsPort), "--set",
                                               std::string("webservice.chatForwardKey=") + kKey});
    auto webLine = web.WaitForText("kickvale-webservice: serving on", kWait);
    ASSERT_TRUE(webLine) << web.Output();
    const int webPort = PortOf(*webLine);
    ChildProcess rooms(
        KICKVALE_REALTIME_BIN,
        {"--port", std::to_string(roomsPort), "--set",
         "realtime.chatForwardUrl=http://127.0.0.1:" + std::to_string(webPort) + "/chatRecord.php", "--set",
         std::string("realtime.chatForwardKey=") + kKey});
    ASSERT_TRUE(rooms.WaitForText("kickvale-realtime: serving on", kWait)) << rooms.Output();

    auto game = [&](const std::string& name, int64_t id) {
        EXPECT_TRUE(testing_support::DeviceOf(folder.path() + "/" + name, id));
        return std::make_unique<ChildProcess>(
            KICKVALE_GAME_BIN,
            std::vector<std::string>{
                "--headless", "--verbose", "--set", "dataFolder=" + folder.path() + "/" + name, "--set",
                "gameVersionUrl=http://127.0.0.1:" + std::to_string(webPort) + "/gameInfoURL.php"},
            std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    };
    auto first = game("ann", ann);
    ASSERT_TRUE(first->WaitForText("Club125 has 1 subscribers", kWait)) << first->Output() << rooms.Output();
    auto second = game("bob", bob);
    EXPECT_TRUE(second->WaitForText("Club125 has 2 subscribers", kWait))
        << second->Output() << rooms.Output();
    EXPECT_TRUE(first->WaitForText("Club125 has 2 subscribers", kWait)) << first->Output();
    // Nobody's club record was refused on the way.
    EXPECT_EQ(rooms.Output().find("refused a subscription"), std::string::npos) << rooms.Output();
}

}  // namespace
