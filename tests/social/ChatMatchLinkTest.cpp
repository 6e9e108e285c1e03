// What leaving a match does to the chat client: the friend rows hear every friend's status again.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/EventsManager.h"
#include "social/ChatDirector.h"
#include "tests/support/MatchFixture.h"

namespace {

// Runs the chat component inside the match fixture and checks that leaving a match announces each
// friend's status, in list order. The receivers are static, so the defaults are put back both
// before and after a test. A listener collects id and status pairs from ExitGame until the end of
// the next frame.
class ChatMatchLinkTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        chat = engine::GameObject::Find("GameManager")->AddComponent<ChatDirector>();
        Frame();
        profile->idplayers = 1;
    }
    void TearDown() override {
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        MatchTest::TearDown();
    }
    ChatDirector* chat = nullptr;
};

TEST_F(ChatMatchLinkTest, LeavingAMatchRaisesEveryFriendsStatus) {
    PrepareMatch();
    chat->listFriends = {{1, 6}, {7, 2}, {9, 0}};
    std::vector<std::pair<int32_t, int32_t>> heard;
    // The callback writes into a local vector, so it has to be removed, by the same owner and
    // name, before the test returns.
    EventsManager::OnChangeFriendStatus.Add(
        this, "heard", [&](int32_t id, int32_t status) { heard.emplace_back(id, status); });
    director->ExitGame();
    Frame();
    EventsManager::OnChangeFriendStatus.Remove(this, "heard");
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{1, 6}, {7, 2}, {9, 0}}));
}

}  // namespace
