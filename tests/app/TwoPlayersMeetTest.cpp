// Two games meet in one room: kickvale-realtime and kickvale-webservice run as their own processes, two
// kickvale processes press Play against them, and the second starts only once the room service reports
// the first one's room.
#include <gtest/gtest.h>

#include <string>

#include "platform/Preferences.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;
using testing_support::PortOf;

constexpr auto kWait = testing_support::kHangGuard;

// A player with 3 wins in 10 matches (random joins from 5).
int64_t SeedPlayer(int webPort, const std::string& guid, const std::string& nick) {
    return testing_support::SeedPlayer(webPort, {{"guid", guid},
                                                 {"nickname", nick},
                                                 {"cups", "480"},
                                                 {"stats_matchs_wins", "3"},
                                                 {"stats_matchs_loses", "7"}});
}

TEST(TwoPlayersMeetTest, TwoGamesMeetInOneRoomOfASeparateRoomService) {
    testing_support::TempFolder folder;
    // The match authority gives a player left alone the bot after the stadium's wait (8 s here); its clock
    // runs 20 times slower, so that a second game slow to start (under the sanitizers) still finds the room.
    ChildProcess rooms(KICKVALE_REALTIME_BIN, {"--port", "0", "--set", "realtime.clockScale=20"});
    auto roomsLine = rooms.WaitForText("kickvale-realtime: serving on", kWait);
    ASSERT_TRUE(roomsLine) << rooms.Output();
    const int roomsPort = PortOf(*roomsLine);

    ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", folder.path() + "/web.db", "--set",
                                               "webservice.portPhoton=" + std::to_string(roomsPort)});
    auto webLine = web.WaitForText("kickvale-webservice: serving on", kWait);
    ASSERT_TRUE(webLine) << web.Output();
    const int webPort = PortOf(*webLine);

    const int64_t ann = SeedPlayer(webPort, "GUIDANN00001", "Ann");
    const int64_t bob = SeedPlayer(webPort, "GUIDBOB00002", "Bob");
    ASSERT_GT(ann, 0);
    ASSERT_GT(bob, 0);
    ASSERT_NE(ann, bob);
    for (auto [name, id] : {std::pair<const char*, int64_t>{"ann", ann}, {"bob", bob}}) {
        ASSERT_TRUE(testing_support::DeviceOf(folder.path() + "/" + name, id));
    }
    auto game = [&](const std::string& name) {
        return std::make_unique<ChildProcess>(
            KICKVALE_GAME_BIN,
            std::vector<std::string>{
                "--headless", "--play", "--verbose", "--set", "dataFolder=" + folder.path() + "/" + name,
                "--set", "gameVersionUrl=http://127.0.0.1:" + std::to_string(webPort) + "/gameInfoURL.php"},
            std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    };

    auto first = game("ann");
    auto created = rooms.WaitForText("created in lobby 'kickvaleLobby'", kWait);
    ASSERT_TRUE(created) << rooms.Output() << first->Output();
    const size_t open = created->find('\'') + 1;
    const std::string room = created->substr(open, created->find('\'', open) - open);
    EXPECT_TRUE(first->WaitForText("joined room '" + room + "' as player 1", kWait)) << first->Output();

    auto second = game("bob");
    EXPECT_TRUE(rooms.WaitForText("actor 2 joined room '" + room + "'", kWait))
        << rooms.Output() << second->Output();
    EXPECT_TRUE(second->WaitForText("joined room '" + room + "' as player 2", kWait)) << second->Output();
    EXPECT_EQ(rooms.Output().find("created in lobby", rooms.Output().find(*created) + created->size()),
              std::string::npos)
        << "the second game joined and opened no room of its own";
}

}  // namespace

namespace {

// Both players logged in to the social network: each versus screen asks for the other's picture and its
// reel stops on it.
TEST(TwoPlayersMeetTest, EachVersusScreenStopsOnTheOthersPicture) {
    testing_support::TempFolder folder;
    ChildProcess rooms(KICKVALE_REALTIME_BIN, {"--port", "0", "--set", "realtime.clockScale=20"});
    auto roomsLine = rooms.WaitForText("kickvale-realtime: serving on", kWait);
    ASSERT_TRUE(roomsLine) << rooms.Output();
    ChildProcess web(KICKVALE_WEBSERVICE_BIN,
                     {"--port", "0", "--db", folder.path() + "/web.db", "--set",
                      "webservice.portPhoton=" + std::to_string(PortOf(*roomsLine))});
    auto webLine = web.WaitForText("kickvale-webservice: serving on", kWait);
    ASSERT_TRUE(webLine) << web.Output();
    const int webPort = PortOf(*webLine);

    struct Player {
        const char* name;
        const char* account;
        int64_t id = 0;
    };
    Player players[] = {{"ann", "100000000001"}, {"bob", "100000000002"}};
    for (Player& p : players) {
        p.id = testing_support::SeedPlayer(webPort, {{"guid", std::string("GUIDFB") + p.name + "0001"},
                                                     {"nickname", p.name},
                                                     {"cups", "480"},
                                                     {"facebookaccount", p.account},
                                                     {"ismainfacebook", "1"},
                                                     {"stats_matchs_wins", "3"},
                                                     {"stats_matchs_loses", "7"}});
        ASSERT_GT(p.id, 0);
        const std::string data = folder.path() + "/" + p.name;
        ASSERT_TRUE(testing_support::DeviceOf(data, p.id));
        // The player logged in on an earlier run: this start logs in by itself.
        platform::Preferences prefs(data + "/prefs.db");
        prefs.SetFloat("FACEBOOK_WANT_CONNECTION", 1.0f);
        ASSERT_TRUE(prefs.Save());
    }
    auto game = [&](const Player& p) {
        return std::make_unique<ChildProcess>(
            KICKVALE_GAME_BIN,
            std::vector<std::string>{
                "--headless", "--play", "--verbose", "--set", "dataFolder=" + folder.path() + "/" + p.name,
                "--set", std::string("socialUserId=") + p.account, "--set",
                "gameVersionUrl=http://127.0.0.1:" + std::to_string(webPort) + "/gameInfoURL.php"},
            std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    };
    auto first = game(players[0]);
    ASSERT_TRUE(rooms.WaitForText("created in lobby 'kickvaleLobby'", kWait))
        << rooms.Output() << first->Output();
    auto second = game(players[1]);
    EXPECT_TRUE(first->WaitForText(std::string("the reel stops on 'FB ") + players[1].account + "'", kWait))
        << first->Output();
    EXPECT_TRUE(second->WaitForText(std::string("the reel stops on 'FB ") + players[0].account + "'", kWait))
        << second->Output();
}

TEST(TwoPlayersMeetTest, AGameAloneReachesARoomOfItsOwnRoomService) {
    testing_support::TempFolder folder;
    // A new player: the first matches are played in a room of its own, on the room service the game
    // started and its own web service's version record names.
    ChildProcess game(KICKVALE_GAME_BIN,
                      {"--headless", "--play", "--verbose", "--set", "dataFolder=" + folder.path()},
                      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    auto serving = game.WaitForText("the local room service serves on 127.0.0.1:", kWait);
    ASSERT_TRUE(serving) << game.Output();
    EXPECT_TRUE(game.WaitForText("kickvale-realtime: room 'room_", kWait)) << game.Output();
    EXPECT_TRUE(game.WaitForText("as player 1", kWait)) << game.Output();
}

}  // namespace
