// Friends on separate devices: kickvale-webservice and kickvale-realtime as their own processes and three
// games (kickvale-social-driver), the friends A and B, logged in to the social network, and C, who is
// nobody's friend. A's canned message reaches B; a challenge cancelled by either side clears the other's
// notice; C's forged acceptance changes nothing on A; B accepts A's challenge and both meet in the friend
// room B created, named after B, A and the room number, where the match starts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Json.h"
#include "services/webservice/ProfileStore.h"
#include "tests/app/ClubServicesStand.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"
#include "tests/support/SocialDriver.h"

namespace {

using testing_support::SocialDriver;

constexpr const char* kKey = "friend-challenge-key";

// The English text of a key, as the games show it.
std::string English(const std::string& key) {
    const std::string dir = std::string(KICKVALE_DATA_DIR) + "/localization/";
    auto keys = platform::ParseJson(
        std::string(std::istreambuf_iterator<char>(std::ifstream(dir + "EasyLocDataBase.json").rdbuf()), {}));
    auto texts = platform::ParseJson(
        std::string(std::istreambuf_iterator<char>(std::ifstream(dir + "en.json").rdbuf()), {}));
    if (!keys || !texts) return {};
    const auto& k = keys.Value()["entries"];
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i] == key) return texts.Value()["entries"][i].get<std::string>();
    return {};
}

bool Is(const std::optional<std::string>& got, const std::string& want) {
    return got && *got == want;
}

TEST(FriendChallengeProgramTest, AMessageAChallengeCancelledBothWaysAForgeryAndAnAcceptedMatch) {
    testing_support::TempFolder folder;
    const std::string db = folder.path() + "/web.db";
    const std::vector<int64_t> ids = testing_support::SeedPlayers(db, {"Ann", "Bob", "Cid"});
    const int64_t ann = ids[0], bob = ids[1], cid = ids[2];
    ASSERT_GT(ann, 0);
    ASSERT_GT(bob, 0);
    ASSERT_GT(cid, 0);
    {
        auto store = webservice::ProfileStore::Open(db);
        ASSERT_TRUE(store.Ok()) << store.Error();
        ASSERT_TRUE(store.Value()->AddFriend(ann, bob).Ok());
        ASSERT_TRUE(store.Value()->AddFriend(bob, ann).Ok());
        // Past their first matches, so the friend match is a match of their own.
        for (int64_t id : ids) {
            auto player = store.Value()->LoadPlayer(id);
            ASSERT_TRUE(player);
            player->profile["stats_total_matches"] = 10;
            player->profile["stats_matchs_wins"] = 5;
            ASSERT_TRUE(store.Value()->SavePlayer(id, player->profile).Ok());
        }
    }
    testing_support::ClubServicesStand services;
    ASSERT_TRUE(services.Start(db, kKey));

    SocialDriver a(folder.path() + "/ann", ann, {services.VersionUrl(), "socialUserId=7001"});
    // B draws, for the picture of the challenge it receives.
    SocialDriver b(folder.path() + "/bob", bob, {services.VersionUrl(), "socialUserId=7002"},
                   {"--screenshot", folder.path() + "/bob-first-frame.png"});
    SocialDriver c(folder.path() + "/cid", cid, {services.VersionUrl(), "socialUserId=7003"});
    const std::string aId = std::to_string(ann), bId = std::to_string(bob);
    // Each sees the other online on the friends tab.
    ASSERT_TRUE(Is(a.Poll("rows", [&](const std::string& r) { return r == bId + ":2,"; }), bId + ":2,"))
        << a.process().Output();
    ASSERT_TRUE(Is(b.Poll("rows", [&](const std::string& r) { return r == aId + ":2,"; }), aId + ":2,"))
        << b.process().Output();
    ASSERT_TRUE(c.process().WaitForText("ChatDirector: connecting", testing_support::kHangGuard));
    for (SocialDriver* d : {&a, &b}) ASSERT_EQ(d->Do("login"), "logging in");

    // The canned message.
    ASSERT_EQ(a.Do("message " + bId + " 3"), "sent");
    const std::string message = "message Ann " + English("ChatMessage3");
    EXPECT_TRUE(Is(b.Poll("notice", [&](const std::string& r) { return r == message; }), message));

    // Challenges cancelled by the challenged side, then by the challenger.
    const std::string cancelled = English("UserCancelChallenge");
    ASSERT_FALSE(cancelled.empty());
    for (SocialDriver* canceller : {&b, &a}) {
        SocialDriver* other = canceller == &a ? &b : &a;
        ASSERT_EQ(a.Do("challenge " + bId), "challenged");
        EXPECT_TRUE(Is(a.Do("notice"), "sent Bob"));
        ASSERT_TRUE(
            Is(b.Poll("notice", [](const std::string& r) { return r == "received Ann"; }), "received Ann"));
        ASSERT_EQ(canceller->Do("withdraw"), "pressed");
        EXPECT_TRUE(Is(other->Poll("notice", [](const std::string& r) { return r == "hidden"; }), "hidden"));
        EXPECT_TRUE(Is(other->Poll("info", [&](const std::string& r) { return r == cancelled; }), cancelled));
        EXPECT_TRUE(
            Is(canceller->Poll("notice", [](const std::string& r) { return r == "hidden"; }), "hidden"));
    }

    // A challenges again; C's forged acceptance leaves A waiting in the menu.
    ASSERT_EQ(a.Do("challenge " + bId), "challenged");
    ASSERT_TRUE(
        Is(b.Poll("notice", [](const std::string& r) { return r == "received Ann"; }), "received Ann"));
    // The received challenge as B sees it, kept where KICKVALE_FRIEND_NOTICE_SHOT says.
    const char* keep = std::getenv("KICKVALE_FRIEND_NOTICE_SHOT");
    const std::string shot = keep ? keep : folder.path() + "/notice.png";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(b.Do("shot " + shot), "written");
    ASSERT_EQ(c.Do("private " + aId + " #4#77"), "sent");
    ASSERT_EQ(c.Do("private " + aId + " #4#78"), "sent");
    EXPECT_TRUE(Is(a.Do("room"), "0 -"));
    EXPECT_TRUE(Is(a.Do("notice"), "sent Bob"));

    // B accepts: both reach the room B created and the match starts.
    ASSERT_EQ(b.Do("take"), "pressed");
    const std::string prefix = "room_" + bId + "_" + aId + "_";
    auto inMatch = [&](const std::string& r) {
        const size_t space = r.find(' ');
        return space != std::string::npos && std::atoi(r.c_str()) >= 3 &&
               r.compare(space + 1, prefix.size(), prefix) == 0;
    };
    const auto roomB = b.Poll("room", inMatch);
    const auto roomA = a.Poll("room", inMatch);
    ASSERT_TRUE(roomB && inMatch(*roomB)) << (roomB ? *roomB : "") << b.process().Output() << "\n----\n"
                                          << a.process().Output();
    ASSERT_TRUE(roomA && inMatch(*roomA)) << (roomA ? *roomA : "") << a.process().Output();
    const std::string nameA = roomA->substr(roomA->find(' ') + 1);
    const std::string nameB = roomB->substr(roomB->find(' ') + 1);
    EXPECT_EQ(nameA, nameB);
    const int room = std::atoi(nameB.substr(prefix.size()).c_str());
    EXPECT_GE(room, 1);
    EXPECT_LE(room, 9998);
    EXPECT_NE(nameB, prefix + "77");
    EXPECT_TRUE(Is(c.Do("room"), "0 -"));
}

}  // namespace
