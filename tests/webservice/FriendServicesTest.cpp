// The friends topic: friend lists built by saveFriend and emptied by removeFriends, a player's record
// found by social-network account, and the main holder of an account changed only within a checkID
// conflict, by a player holding it; each with its malformed and wrong-player requests.
#include <gtest/gtest.h>

#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;

class FriendServicesTest : public ServiceTest {
  protected:
    int Status(const char* service, const FieldList& fields) {
        webservice::Fields f;
        for (const auto& [k, v] : fields) f.emplace(k, v);
        return ServiceTest::service->Handle(service, f).status;
    }
    Json Friends(int64_t id) {
        return PlainJson(service->Handle("friendsInfo.php", {{"idPlayer", std::to_string(id)}}))["friends"];
    }
    std::string Id(int64_t id) { return std::to_string(id); }
};

TEST_F(FriendServicesTest, FriendsAreSavedByAccountListedAndRemoved) {
    const int64_t ana = NewPlayer("GUIDFRIENDS01", {{"nickname", "Ana"}, {"facebookaccount", "101"}});
    const int64_t bea = NewPlayer(
        "GUIDFRIENDS02", {{"nickname", "Bea"}, {"facebookaccount", "102"}, {"cups", "250"}, {"idflag", "7"}});
    EXPECT_TRUE(Friends(ana).empty());
    EXPECT_EQ(Status("saveFriend.php", {{"idPlayer", Id(ana)}, {"idFacebook", "102"}}), 200);
    EXPECT_EQ(Status("saveFriend.php", {{"idPlayer", Id(ana)}, {"idFacebook", "102"}}), 200);
    Json friends = Friends(ana);
    ASSERT_EQ(friends.size(), 1u) << "a friend is listed once";
    EXPECT_EQ(friends[0]["idPlayer"], bea);
    EXPECT_EQ(friends[0]["playerName"], "Bea");
    EXPECT_EQ(friends[0]["idFacebook"], "102");
    EXPECT_EQ(friends[0]["cups"], 250);
    EXPECT_EQ(friends[0]["idFlag"], 7);
    EXPECT_EQ(friends[0]["idClub"], -1);
    EXPECT_TRUE(Friends(bea).empty()) << "the link is the saver's";
    EXPECT_EQ(Status("removeFriends.php", {{"idPlayer", Id(ana)}}), 200);
    EXPECT_TRUE(Friends(ana).empty());

    struct Case {
        const char* service;
        FieldList fields;
        int status;
    };
    const Case refused[] = {
        {"friendsInfo.php", {{"idPlayer", "abc"}}, 400},
        {"friendsInfo.php", {}, 400},
        {"friendsInfo.php", {{"idPlayer", Id(bea + 100)}}, 404},
        {"saveFriend.php", {{"idPlayer", Id(ana)}, {"idFacebook", "../102"}}, 400},
        {"saveFriend.php", {{"idPlayer", "0"}, {"idFacebook", "102"}}, 400},
        {"saveFriend.php", {{"idPlayer", Id(bea + 100)}, {"idFacebook", "102"}}, 404},
        {"saveFriend.php", {{"idPlayer", Id(ana)}, {"idFacebook", "999"}}, 404},
        {"saveFriend.php", {{"idPlayer", Id(ana)}, {"idFacebook", "101"}}, 403},
        {"removeFriends.php", {{"idPlayer", "-4"}}, 400},
        {"removeFriends.php", {{"idPlayer", Id(bea + 100)}}, 404},
    };
    for (const Case& c : refused) EXPECT_EQ(Status(c.service, c.fields), c.status) << c.service;
    EXPECT_TRUE(Friends(ana).empty());
}

TEST_F(FriendServicesTest, APlayersRecordIsFoundByItsAccount) {
    const int64_t bea = NewPlayer("GUIDFRIENDS03", {{"nickname", "Bea"}, {"facebookaccount", "202"}});
    auto answer = service->Handle("loadPlayerBasic.php", {{"idFacebook", "202"}});
    auto basic = platform::ParseJson(Plain(answer));
    ASSERT_TRUE(basic.Ok());
    EXPECT_EQ(basic.Value()["idPlayer"], bea);
    EXPECT_EQ(basic.Value()["playerName"], "Bea");
    // No player with that account: an empty answer, which the game reads as "no record".
    auto none = service->Handle("loadPlayerBasic.php", {{"idFacebook", "203"}});
    EXPECT_EQ(none.status, 200);
    EXPECT_EQ(none.body, "");
    for (const char* malformed : {"", "20 2", "'; DROP TABLE players; --", "a202"})
        EXPECT_EQ(Status("loadPlayerBasic.php", {{"idFacebook", malformed}}), 400) << malformed;
}

TEST_F(FriendServicesTest, TheMainHolderChangesOnlyWithinAConflictForAPlayerHoldingTheAccount) {
    const int64_t owner = NewPlayer("GUIDFBOWNER1", {{"facebookaccount", "303"}, {"ismainfacebook", "1"}});
    // The local device has linked the same account to its own profile before the check.
    const int64_t local = NewPlayer("GUIDFBLOCAL1", {{"facebookaccount", "303"}, {"ismainfacebook", "1"}});
    const int64_t stranger = NewPlayer("GUIDFBSTRAN1", {{"facebookaccount", "404"}});
    auto disable = [&](int64_t id, const char* account) {
        return Status("disableFBMain.php", {{"idPlayer", Id(id)}, {"facebook", account}});
    };
    auto check = [&](int64_t id) {
        return PlainJson(
            service->Handle("checkID.php", {{"idPlayer", Id(id)}, {"idType", "2"}, {"id", "303"}}))["code"];
    };
    EXPECT_EQ(disable(owner, "303"), 403) << "no conflict yet";
    // The local device logs in with the owner's account and takes the owner's profile over.
    ASSERT_EQ(check(local), 1);
    EXPECT_EQ(disable(owner, "abc"), 400);
    EXPECT_EQ(disable(0, "303"), 400);
    EXPECT_EQ(disable(stranger + 100, "303"), 404);
    EXPECT_EQ(disable(stranger, "404"), 403) << "not a player of the conflict";
    EXPECT_EQ(disable(local, "404"), 403) << "not the account the player holds";
    // A device that asked without linking the account to its own profile first.
    const int64_t unlinked = NewPlayer("GUIDFBUNLNK1");
    ASSERT_EQ(check(unlinked), 1);
    EXPECT_EQ(disable(unlinked, "303"), 403) << "the player's record does not hold the account";
    EXPECT_EQ(disable(owner, "303"), 200);
    EXPECT_EQ(Profile(owner)["ismainfacebook"], 1);
    EXPECT_EQ(Profile(local)["ismainfacebook"], 0);
    EXPECT_EQ(Profile(stranger)["ismainfacebook"], 0);
    EXPECT_EQ(disable(owner, "303"), 403) << "one change per conflict";
    // A social-network conflict never grants a profile's disable.
    ASSERT_EQ(check(local), 1);
    EXPECT_EQ(service->Handle("disableID.php", {{"idPlayer", Id(owner)}, {"idClub", "-1"}}).status, 403);
}

}  // namespace
