// "friendsInfo.php": a known player's list, and the refusals of a malformed request and an unknown player.
#include <gtest/gtest.h>

#include "tests/webservice/ServiceFixture.h"

namespace {

using namespace service_fixture;

class FriendServicesTest : public ServiceTest {};

TEST_F(FriendServicesTest, FriendsInfoAnswersAKnownPlayersListAndRefusesTheRest) {
    const int64_t id = NewPlayer("GUIDFRIENDS01", {{"nickname", "Ana"}});
    Json answer = PlainJson(service->Handle("friendsInfo.php", {{"idPlayer", std::to_string(id)}}));
    ASSERT_TRUE(answer.contains("friends"));
    EXPECT_TRUE(answer["friends"].is_array());
    for (const char* malformed : {"", "abc", "-3", "0", "1 2"})
        EXPECT_EQ(service->Handle("friendsInfo.php", {{"idPlayer", malformed}}).status, 400) << malformed;
    EXPECT_EQ(service->Handle("friendsInfo.php", {}).status, 400);
    EXPECT_EQ(service->Handle("friendsInfo.php", {{"idPlayer", std::to_string(id + 100)}}).status, 404);
}

}  // namespace
