// The demo player: made once in the store, past the first matches and the bot rooms, and found again by
// its guid.
#include <gtest/gtest.h>

#include "services/webservice/DemoProfile.h"
#include "tests/webservice/ServiceFixture.h"

namespace service_fixture {
namespace {

using webservice::DemoProfile;

class DemoProfileTest : public ServiceTest {};

TEST_F(DemoProfileTest, IsMadeOncePastTheFirstMatchesAndFoundAgain) {
    auto first = DemoProfile::Ensure(*service);
    ASSERT_TRUE(first) << first.Error();
    auto again = DemoProfile::Ensure(*service);
    ASSERT_TRUE(again) << again.Error();
    EXPECT_EQ(again.Value(), first.Value());

    const Json profile = Profile(first.Value());
    EXPECT_EQ(profile.value("nickname", std::string()), DemoProfile::kNickname);
    EXPECT_GE(profile.value("stats_matchs_wins", 0), 2);
    EXPECT_GE(profile.value("stats_matchs_wins", 0) + profile.value("stats_matchs_loses", 0), 5);
    EXPECT_EQ(profile.value("tutorial_game", -1), 0);
    EXPECT_EQ(profile.value("chest_slot0_state", 0), 1);
    // Another player of the store is not the demo player.
    EXPECT_NE(NewPlayer("SOMEONE-ELSE"), first.Value());
}

}  // namespace
}  // namespace service_fixture
