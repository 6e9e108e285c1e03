// A President and a member of one club on separate devices: kickvale-webservice and kickvale-realtime as
// their own processes and two games (kickvale-social-driver). The President opens the member's profile
// from the club's member list, promotes and demotes him, and both games show each change once the
// service has it (the President's member row, the notice in both chats, the member's own member list);
// then kicks him, and the member's game leaves the club and its channels once the service no longer has
// him in it.
#include <gtest/gtest.h>

#include <string>

#include "services/webservice/ClubStore.h"
#include "services/webservice/ProfileStore.h"
#include "tests/app/ClubServicesStand.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"
#include "tests/support/SocialDriver.h"

namespace {

using testing_support::SocialDriver;

constexpr auto kWait = testing_support::kHangGuard;
constexpr int64_t kClub = 127;

TEST(ClubRanksProgramTest, APresidentPromotesDemotesAndKicksAMemberOnBothDevices) {
    testing_support::TempFolder folder;
    const std::string db = folder.path() + "/web.db";
    const std::vector<int64_t> ids = testing_support::SeedPlayers(db, {"Ann", "Bob"});
    const int64_t ann = ids[0], bob = ids[1];
    ASSERT_GT(ann, 0);
    ASSERT_GT(bob, 0);
    const platform::Json club = {
        {"idclubs", kClub},    {"guid", ""},          {"name", "Lions"},   {"info", ""},
        {"members", 2},        {"idShape", 1},        {"idColorShape", 2}, {"idPattern", 1},
        {"idColorPattern", 3}, {"idForeground", 1},   {"idUbication", 0},  {"minCups", 0},
        {"totalCups", 0},      {"totalDonations", 0}, {"type", 0},         {"sendRequest", false}};
    ASSERT_TRUE(testing_support::SeedClub(db, kClub, "Lions", {{ann, 1, "Ann"}, {bob, 4, "Bob"}}, club));
    testing_support::ClubServicesStand services;
    ASSERT_TRUE(services.Start(db, "club-ranks-key"));

    SocialDriver a(folder.path() + "/ann", ann, {services.VersionUrl()});
    ASSERT_TRUE(a.process().WaitForText("Club127 has 1 subscribers", kWait)) << a.process().Output();
    SocialDriver b(folder.path() + "/bob", bob, {services.VersionUrl()});
    ASSERT_TRUE(b.process().WaitForText("Club127 has 2 subscribers", kWait)) << b.process().Output();
    const std::string bobId = std::to_string(bob);
    auto is = [](const char* want) { return [want](const std::string& r) { return r == want; }; };

    // Both look at the member list (which is also what the club chat checks senders against); then the
    // member's profile with the President's actions on a Member.
    ASSERT_EQ(b.Do("clubinfo"), "opening");
    ASSERT_EQ(b.Poll("role " + std::to_string(ann), is("1")), "1") << b.process().Output();
    ASSERT_EQ(a.Do("clubinfo"), "opening");
    ASSERT_EQ(a.Poll("role " + bobId, is("4")), "4") << a.process().Output();
    ASSERT_EQ(a.Do("profile " + bobId), "opening");
    ASSERT_EQ(a.Poll("actions", is("PK")), "PK") << a.process().Output();

    // Promoted to Honorary once the service has it: the President's member row, the promotion notice
    // in both chats, and the member's list as the service gives it.
    ASSERT_EQ(a.Do("promote"), "PK");
    EXPECT_EQ(a.Poll("role " + bobId, is("3")), "3");
    EXPECT_EQ(a.Poll("actions", is("closed")), "closed");
    auto promoted = [](const std::string& r) { return r.find("5,") != std::string::npos; };
    EXPECT_TRUE(promoted(*a.Poll("bubbles", promoted)));
    EXPECT_TRUE(promoted(*b.Poll("bubbles", promoted)));
    // The member's own rank follows the internal record live.
    EXPECT_EQ(b.Poll("rank", is("3")), "3") << b.process().Output();
    ASSERT_EQ(b.Do("clubinfo"), "opening");
    EXPECT_EQ(b.Poll("role " + bobId, is("3")), "3") << b.process().Output();

    // Demoted back to Member.
    ASSERT_EQ(a.Do("profile " + bobId), "opening");
    ASSERT_EQ(a.Poll("actions", is("PD")), "PD");
    ASSERT_EQ(a.Do("kick"), "PD");
    EXPECT_EQ(a.Poll("role " + bobId, is("4")), "4");
    EXPECT_EQ(b.Poll("rank", is("4")), "4") << b.process().Output();
    ASSERT_EQ(b.Do("clubinfo"), "opening");
    EXPECT_EQ(b.Poll("role " + bobId, is("4")), "4");

    // Kicked: the member's game leaves the club and its channels.
    ASSERT_EQ(a.Poll("actions", is("closed")), "closed");
    ASSERT_EQ(a.Do("profile " + bobId), "opening");
    ASSERT_EQ(a.Poll("actions", is("PK")), "PK");
    ASSERT_EQ(a.Do("kick"), "PK");
    EXPECT_EQ(b.Poll("club", is("-1")), "-1") << b.process().Output();
    EXPECT_TRUE(a.process().WaitForText("Club127 has 1 subscribers", kWait)) << a.process().Output();
    EXPECT_EQ(a.Poll("role " + bobId, is("none")), "none");
    {
        auto store = webservice::ProfileStore::Open(db);
        ASSERT_TRUE(store.Ok());
        webservice::ClubStore clubs(*store.Value());
        EXPECT_FALSE(clubs.MemberOf(bob).has_value());
        auto president = clubs.MemberOf(ann);
        ASSERT_TRUE(president.has_value());
        EXPECT_EQ(president->role, webservice::ClubStore::kPresident);
    }
}

}  // namespace
