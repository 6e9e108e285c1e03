// Two games of one club meet on its chat: kickvale-webservice (with the club in its store) and
// kickvale-realtime (whose chat asks the web service about club channels) run as their own processes, and
// each of two headless games, once in the menu, counts both players on the club channel.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "services/webservice/ClubStore.h"
#include "services/webservice/ProfileStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;
using testing_support::PortOf;

constexpr auto kWait = testing_support::kHangGuard;
constexpr const char* kKey = "four-process-chat-key";

// A loopback port free a moment ago, for a service that must be named before it starts.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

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
            PortOf(*line),
            {{"guid", "GUIDANN00001"}, {"nickname", "Ann"}, {"tutorial_game", "0"}, {"tutorial_menu", "0"}});
        bob = testing_support::SeedPlayer(
            PortOf(*line),
            {{"guid", "GUIDBOB00002"}, {"nickname", "Bob"}, {"tutorial_game", "0"}, {"tutorial_menu", "0"}});
        ASSERT_GT(ann, 0);
        ASSERT_GT(bob, 0);
        web.Stop();
    }
    {
        // Club 125 with both players, in the tables and in their profiles.
        auto store = webservice::ProfileStore::Open(db);
        ASSERT_TRUE(store.Ok()) << store.Error();
        webservice::ClubStore clubs(*store.Value());
        ASSERT_TRUE(clubs.CreateClub(125, "Lions", 0, 0).Ok());
        for (auto [id, role, nick] :
             {std::tuple<int64_t, int, const char*>{ann, 1, "Ann"}, {bob, 4, "Bob"}}) {
            ASSERT_TRUE(clubs.SetMember(125, id, role, nick).Ok());
            auto player = store.Value()->LoadPlayer(id);
            ASSERT_TRUE(player);
            player->profile["current_club"] = 125;
            player->profile["current_club_role"] = role;
            ASSERT_TRUE(store.Value()->SavePlayer(id, player->profile).Ok());
        }
    }
    const int roomsPort = FreePort();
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
