// Members of a club on separate devices: kickvale-webservice and kickvale-realtime as their own processes
// and three games (kickvale-social-driver), the asker A and the donor B of one club and the outsider C.
// Messages go between the members, C's forged records reach nobody, B gives to A's card request by a tap
// and a hold, A's collection grows by exactly what the web service counted, once, and A accepts C's join
// request, which both members then see as accepted and joined.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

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
constexpr const char* kKey = "club-members-key";
constexpr int64_t kClub = 127;
constexpr int kCard = 1;

int Number(const std::optional<std::string>& text) {
    return text ? std::atoi(text->c_str()) : -1;
}

TEST(ClubChatMembersTest, MembersTalkAnOutsiderReachesNobodyAndAGiftIsCreditedOnce) {
    testing_support::TempFolder folder;
    const std::string db = folder.path() + "/web.db";
    const std::vector<int64_t> ids = testing_support::SeedPlayers(db, {"Ann", "Bob", "Cid"});
    const int64_t ann = ids[0], bob = ids[1], cid = ids[2];
    ASSERT_GT(ann, 0);
    ASSERT_GT(bob, 0);
    ASSERT_GT(cid, 0);
    const platform::Json club = {
        {"idclubs", kClub},    {"guid", ""},          {"name", "Lions"},   {"info", ""},
        {"members", 2},        {"idShape", 1},        {"idColorShape", 2}, {"idPattern", 1},
        {"idColorPattern", 3}, {"idForeground", 1},   {"idUbication", 0},  {"minCups", 0},
        {"totalCups", 0},      {"totalDonations", 0}, {"type", 0},         {"sendRequest", false}};
    ASSERT_TRUE(testing_support::SeedClub(db, kClub, "Lions", {{ann, 1, "Ann"}, {bob, 4, "Bob"}}, club));
    {
        // Both members own copies of the common card.
        auto store = webservice::ProfileStore::Open(db);
        ASSERT_TRUE(store.Ok()) << store.Error();
        for (int64_t id : {ann, bob}) {
            auto player = store.Value()->LoadPlayer(id);
            ASSERT_TRUE(player);
            player->profile["cardsManager"]["listCards"] = platform::Json::array({{{"id", -1},
                                                                                   {"idCard", kCard},
                                                                                   {"level", 1},
                                                                                   {"amountCards", 10},
                                                                                   {"amountUsed", 0},
                                                                                   {"amountGoals", 0},
                                                                                   {"owner", true},
                                                                                   {"appearTime", 1},
                                                                                   {"shopAmount", 0}}});
            ASSERT_TRUE(store.Value()->SavePlayer(id, player->profile).Ok());
        }
    }
    testing_support::ClubServicesStand services;
    ASSERT_TRUE(services.Start(db, kKey));

    SocialDriver a(folder.path() + "/ann", ann, {services.VersionUrl()});
    ASSERT_TRUE(a.process().WaitForText("Club127 has 1 subscribers", kWait)) << a.process().Output();
    SocialDriver b(folder.path() + "/bob", bob, {services.VersionUrl()});
    ASSERT_TRUE(b.process().WaitForText("Club127 has 2 subscribers", kWait)) << b.process().Output();
    SocialDriver c(folder.path() + "/cid", cid, {services.VersionUrl()});
    ASSERT_TRUE(c.process().WaitForText("ChatDirector: connecting", kWait)) << c.process().Output();

    // Messages both ways.
    ASSERT_EQ(a.Do("send Hello from Ann"), "sent");
    EXPECT_NE(b.Poll("bubbles", [](const std::string& r) { return r.find("0,") != std::string::npos; }),
              std::nullopt);
    ASSERT_EQ(b.Do("send Hi Ann"), "sent");
    auto twoMessages = [](const std::string& r) { return r.find("0,0,") != std::string::npos; };
    EXPECT_TRUE(twoMessages(*a.Poll("bubbles", twoMessages)));

    const int before = Number(a.Do("cards 1"));
    ASSERT_GE(before, 0);
    ASSERT_EQ(a.Do("ask 1"), "asked");
    auto hasRequest = [](const std::string& r) { return r.find("10,") != std::string::npos; };
    ASSERT_TRUE(hasRequest(*b.Poll("bubbles", hasRequest)));

    // The outsider's forged gift and message on the club's internal channel.
    ASSERT_EQ(c.Do("listen 127"), "listening");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto forgedGift = c.Do("forge 127 12 1#1");
    const auto forgedMessage = c.Do("forge 127 0 spam");
    ASSERT_TRUE(forgedGift && forgedMessage) << c.process().Output();

    // A tap, then a hold through three of the long press's cards: 1 + 3 cards.
    ASSERT_NE(b.Do("tap"), std::nullopt);
    ASSERT_TRUE(b.process().WaitForText("social-driver: release", kWait));
    ASSERT_NE(b.Do("hold 3"), std::nullopt);
    ASSERT_TRUE(b.process().WaitForText("social-driver: release", kWait));

    EXPECT_EQ(
        Number(a.Poll("cards 1", [&](const std::string& r) { return std::atoi(r.c_str()) >= before + 4; })),
        before + 4);
    // Once: nothing more comes later.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(Number(a.Do("cards 1")), before + 4);
    EXPECT_EQ(Number(b.Do("cards 1")), 6);
    // The outsider's message reached neither member: two messages and the request, nothing more.
    EXPECT_EQ(a.Do("bubbles"), "0,0,10,");
    EXPECT_EQ(b.Do("bubbles"), "0,0,10,");

    // C asks to join; A accepts; both members see the acceptance and the new member.
    ASSERT_EQ(c.Do("askjoin 127"), "published");
    auto hasJoinRequest = [](const std::string& r) { return r.find("4,") != std::string::npos; };
    ASSERT_TRUE(hasJoinRequest(*a.Poll("bubbles", hasJoinRequest))) << services.rooms->Output();
    ASSERT_EQ(a.Do("accept Cid"), "accepted");
    auto joined = [](const std::string& r) {
        return r.find("2,") != std::string::npos && r.find("1,") != std::string::npos &&
               r.find("4,") == std::string::npos;
    };
    EXPECT_TRUE(joined(*a.Poll("bubbles", joined)));
    EXPECT_TRUE(joined(*b.Poll("bubbles", joined)));

    // The service counted the same.
    {
        auto store = webservice::ProfileStore::Open(db);
        ASSERT_TRUE(store.Ok());
        webservice::ClubStore clubs(*store.Value());
        auto open = clubs.OpenCardRequests(kClub);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].received, 4);
        EXPECT_EQ(open[0].completed, 4);
        // C was enrolled by A's acceptance.
        auto member = clubs.MemberOf(cid);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->idClub, kClub);
    }
}

}  // namespace
