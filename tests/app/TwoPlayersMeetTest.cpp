// Two games meet in one room: kickvale-realtime and kickvale-webservice run as their own processes, two
// kickvale processes press Play against them, and the second starts only once the room service reports
// the first one's room.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "core/CryptManager.h"
#include "platform/Json.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"

namespace {

using testing_support::ChildProcess;
using Json = platform::Json;

constexpr auto kWait = testing_support::kHangGuard;

// The number after the last ':' of a line ("... serving on 127.0.0.1:4242"), or 0.
int PortOf(const std::string& line) {
    std::string tail = line.substr(line.rfind(':') + 1);
    while (!tail.empty() && (tail.back() == '/' || tail.back() == '\r')) tail.pop_back();
    return static_cast<int>(platform::ParseInteger(tail).value_or(0));
}

// A player the web service knows, with 3 wins in 10 matches (random joins from 5), and its id; 0 when the
// service refuses.
int64_t SeedPlayer(int webPort, const std::string& guid, const std::string& nick) {
    Json fields = Json::array();
    for (auto [key, value] : std::vector<std::pair<std::string, std::string>>{{"guid", guid},
                                                                              {"nickname", nick},
                                                                              {"cups", "480"},
                                                                              {"stats_matchs_wins", "3"},
                                                                              {"stats_matchs_loses", "7"}})
        fields.push_back({{"key", key}, {"value", value}});
    const Json pool = {{"idplayers", 0}, {"listFieldsValues", fields}, {"listSaveCards", Json::array()}};
    httplib::Client web("127.0.0.1", webPort);
    web.set_read_timeout(testing_support::kHangGuard);
    auto reply = web.Post("/saveUserInfo.php",
                          httplib::Params{{"json", CryptManager::EncryptString(platform::DumpJson(pool))}});
    if (!reply || reply->status != 200) return 0;
    auto answer = CryptManager::DecryptString(reply->body);
    if (!answer) return 0;
    auto parsed = platform::ParseJson(answer.Value());
    if (!parsed) return 0;
    auto profile = CryptManager::DecryptString(parsed.Value()["response"]["message"].get<std::string>());
    if (!profile) return 0;
    auto json = platform::ParseJson(profile.Value());
    return json ? json.Value().value("idplayers", int64_t{0}) : 0;
}

// A device whose preference store already knows its player id.
void DeviceOf(const std::string& folder, int64_t id) {
    platform::Preferences prefs(folder + "/prefs.db");
    prefs.SetInt("IDPLAYER", static_cast<int32_t>(id));
    ASSERT_TRUE(prefs.Save());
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
        std::filesystem::create_directories(folder.path() + "/" + name);
        DeviceOf(folder.path() + "/" + name, id);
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
