// Two games of one club meet on its chat: kickvale-webservice (with the club in its store) and
// kickvale-realtime (whose chat asks the web service about club channels) run as their own processes, and
// each of two headless games, once in the menu, counts both players on the club channel.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/ClubServicesStand.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;

constexpr auto kWait = testing_support::kHangGuard;
constexpr const char* kKey = "four-process-chat-key";

TEST(ChatClubTest, TwoGamesOfOneClubEachCountTwoSubscribers) {
    testing_support::TempFolder folder;
    const std::string db = folder.path() + "/web.db";
    const std::vector<int64_t> ids = testing_support::SeedPlayers(db, {"Ann", "Bob"});
    const int64_t ann = ids[0];
    const int64_t bob = ids[1];
    ASSERT_GT(ann, 0);
    ASSERT_GT(bob, 0);
    // Club 125 with both players, in the tables and in their profiles.
    ASSERT_TRUE(testing_support::SeedClub(db, 125, "Lions", {{ann, 1, "Ann"}, {bob, 4, "Bob"}}));
    testing_support::ClubServicesStand services;
    ASSERT_TRUE(services.Start(db, kKey));

    auto game = [&](const std::string& name, int64_t id) {
        EXPECT_TRUE(testing_support::DeviceOf(folder.path() + "/" + name, id));
        return std::make_unique<ChildProcess>(
            KICKVALE_GAME_BIN,
            std::vector<std::string>{"--headless", "--verbose", "--set",
                                     "dataFolder=" + folder.path() + "/" + name, "--set",
                                     services.VersionUrl()},
            std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    };
    auto first = game("ann", ann);
    ASSERT_TRUE(first->WaitForText("Club125 has 1 subscribers", kWait))
        << first->Output() << services.rooms->Output();
    auto second = game("bob", bob);
    EXPECT_TRUE(second->WaitForText("Club125 has 2 subscribers", kWait))
        << second->Output() << services.rooms->Output();
    EXPECT_TRUE(first->WaitForText("Club125 has 2 subscribers", kWait)) << first->Output();
    // Nobody's club record was refused on the way.
    EXPECT_EQ(services.rooms->Output().find("refused a subscription"), std::string::npos)
        << services.rooms->Output();
}

}  // namespace
