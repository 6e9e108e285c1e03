// The club tab reached through the real menu: kickvale-webservice (a club with two members and an open
// card request in its store) and kickvale-realtime run as their own processes, and a headless game of the
// asker opens the social page and draws it, the club's header over the chat with the request fetched from
// the web service on connecting.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "services/webservice/ClubStore.h"
#include "services/webservice/ProfileStore.h"
#include "tests/app/ClubServicesStand.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;

constexpr auto kWait = testing_support::kHangGuard;
constexpr const char* kKey = "club-chat-program-key";

TEST(ClubChatProgramTest, TheSocialPageShowsTheClubChatWithTheStoredCardRequest) {
    testing_support::TempFolder folder;
    const std::string db = folder.path() + "/web.db";
    const std::vector<int64_t> ids = testing_support::SeedPlayers(db, {"Ann", "Bob"});
    const int64_t ann = ids[0];
    const int64_t bob = ids[1];
    ASSERT_GT(ann, 0);
    ASSERT_GT(bob, 0);
    const platform::Json club = {
        {"idclubs", 126},      {"guid", ""},          {"name", "Lions"},   {"info", ""},
        {"members", 2},        {"idShape", 1},        {"idColorShape", 2}, {"idPattern", 1},
        {"idColorPattern", 3}, {"idForeground", 1},   {"idUbication", 0},  {"minCups", 0},
        {"totalCups", 0},      {"totalDonations", 0}, {"type", 0},         {"sendRequest", false}};
    ASSERT_TRUE(testing_support::SeedClub(db, 126, "Lions", {{ann, 1, "Ann"}, {bob, 4, "Bob"}}, club));
    {
        // Ann's request for card 1, made a moment ago.
        auto store = webservice::ProfileStore::Open(db);
        ASSERT_TRUE(store.Ok()) << store.Error();
        webservice::ClubStore clubs(*store.Value());
        const std::time_t now = std::time(nullptr);
        char created[32];
        std::strftime(created, sizeof created, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
        ASSERT_TRUE(clubs.AddCardRequest(126, ann, 1, 0, 10, 1, created).Ok());
    }
    testing_support::ClubServicesStand services;
    ASSERT_TRUE(services.Start(db, kKey));

    ASSERT_TRUE(testing_support::DeviceOf(folder.path() + "/ann", ann));
    const std::string shot = std::getenv("KICKVALE_CLUB_CHAT_SHOT") ? std::getenv("KICKVALE_CLUB_CHAT_SHOT")
                                                                    : folder.path() + "/social.png";
    ChildProcess game(KICKVALE_GAME_BIN,
                      {"--headless", "--verbose", "--open", "social", "--frames", "240", "--screenshot", shot,
                       "--set", "dataFolder=" + folder.path() + "/ann", "--set", services.VersionUrl()},
                      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    EXPECT_TRUE(game.WaitForText("kickvale --open: screenshot written", kWait)) << game.Output();
    EXPECT_EQ(game.Output().find("getDonations:1"), std::string::npos) << game.Output();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
