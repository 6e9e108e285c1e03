// The friend list from "friendsInfo.php" against a scripted service: a good answer replaces the list, an
// answer without "friends" leaves it, and eight unreadable answers in a row end in "friendsInfo:1".
#include "social/FriendsManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "tests/core/WebTestSupport.h"
#include "tests/support/RewardsFixture.h"

namespace {

using Reply = web_test::ScriptedServer::Reply;

// Runs the friend list against an HTTP server inside the test process, whose script chooses each
// reply by its hit number. SetUp creates the component for player id 42; a test that needs the
// service then calls Serve, which points the version record at the server, and only after that
// LoadFriendsInfo. Answers arrive over later frames, so the tests pump frames until a flag, the
// change counter or the list of disconnection codes moves. The delete test edits the list directly
// and needs no server.
class FriendsManagerTest : public rewards_test::RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
        EventsManager::OnChangeFriends.Add(this, "count", [this] { ++changes; });
        player->idplayers = 42;
        friends = engine::GameObject::Create("Friends")->AddComponent<FriendsManager>();
        Frame();
    }
    void TearDown() override {
        RewardsTest::TearDown();
        // The server goes last, so it is still there while the base class shuts the game down.
        server.reset();
    }
    void Serve(std::function<Reply(int hit)> script) {
        server = std::make_unique<web_test::ScriptedServer>([script](const httplib::Request& req, int hit) {
            EXPECT_EQ(req.get_param_value("idPlayer"), "42");
            return script(hit);
        });
        version->urlWS = server->Url("");
    }
    static std::string Enc(const std::string& plain) { return CryptManager::EncryptString(plain); }

    FriendsManager* friends = nullptr;
    std::unique_ptr<web_test::ScriptedServer> server;
    std::vector<std::string> disconnections;
    int changes = 0;
};

TEST_F(FriendsManagerTest, AGoodAnswerReplacesTheListAndOneWithoutFriendsLeavesIt) {
    EXPECT_EQ(gameManager->friendsManager.get(), friends);
    Serve([](int hit) {
        // Deciphers well but is not JSON, whereas the next test's reply is not even enciphered;
        // both lead to another request.
        if (hit == 1) return Reply{200, Enc("{broken")};
        if (hit == 2)
            return Reply{200, Enc(R"({"friends":[{"idPlayer":7,"playerName":"Ria","idFacebook":"11"}]})")};
        return Reply{200, Enc(R"({"other":1})")};
    });
    friends->LoadFriendsInfo();
    ASSERT_TRUE(FramesUntil([&] { return friends->IsFriendsLoaded; }));
    ASSERT_EQ(friends->friends.size(), 1u);
    EXPECT_EQ(friends->friends[0].playerName, "Ria");
    EXPECT_EQ(server->hits(), 2) << "the unreadable answer was asked again";
    friends->LoadFriendsInfo();
    // The count has to reach 2 although this answer carries no friends: listeners are told of a
    // load that left the list as it was.
    ASSERT_TRUE(FramesUntil([&] { return changes == 2; }));
    EXPECT_EQ(friends->friends.size(), 1u);
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(FriendsManagerTest, EightUnreadableAnswersEndInTheDisconnection) {
    Serve([](int) { return Reply{200, "not enciphered"}; });
    friends->LoadFriendsInfo();
    ASSERT_TRUE(FramesUntil([&] { return !disconnections.empty(); }));
    // Comparing the whole vector also shows that the code is reported once, not once per failed
    // try.
    EXPECT_EQ(disconnections, std::vector<std::string>{"friendsInfo:1"});
    EXPECT_EQ(server->hits(), 8);
    EXPECT_FALSE(friends->IsFriendsLoaded);
}

TEST_F(FriendsManagerTest, DeleteFriendRemovesEveryEntryOfTheId) {
    PlayerBasicInfo a, b;
    a.idPlayer = 5;
    b.idPlayer = 6;
    // Id 5 goes in before and after id 6, so a delete that stopped at its first match would leave
    // 6 and 5.
    for (const auto& f : {a, b, a}) friends->AddFacebookFriend(f);
    friends->DeleteFriend(5);
    ASSERT_EQ(friends->friends.size(), 1u);
    EXPECT_EQ(friends->friends[0].idPlayer, 6);
}

}  // namespace
