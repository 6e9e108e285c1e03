// The chat commands that reach the menu, on the real menu scene: a friend's cancel shows its notice, and
// the challenged friend's acceptance brings the match tab to the centre and opens the matchmaking panel.
#include <gtest/gtest.h>

#include "core/EasyLocalizationDataBase.h"
#include "engine/Log.h"
#include "match/PanelMatchmaking.h"
#include "social/ChatDirector.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialFriends.h"
#include "tests/support/MatchTabFixture.h"
#include "ui/UICenterOnChildMOD.h"

namespace match_tab_test {
namespace {

// Chat messages are handed straight to a ChatDirector added to the menu's GameManager object, and
// the effects are read from the friends panel, the paged screens and the matchmaking panel. The
// director's receivers are static, so they are shared between tests: SetUp starts from the
// defaults and replaces two of them, and TearDown puts the defaults back. A test opens a challenge
// before it sends the friend's reply.
class ChatCommandsInTheMenuTest : public MatchTabTest {
  protected:
    void SetUp() override {
        MatchTabTest::SetUp();
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        ChatDirector::receivers.socialLoggedIn = [] { return true; };
        // 17 is the one friend id that is known here, so the tests use it both as the sender and
        // as the challenged friend.
        ChatDirector::receivers.findFriend = [](int32_t id) { return id == 17; };
        chat = engine::GameObject::Find("GameManager")->AddComponent<ChatDirector>();
        Frame();
        screens = menu->panelMenu->panelScreens.get();
        ASSERT_NE(screens, nullptr);
        ASSERT_TRUE(screens->centerChild);
        friends = screens->panelSocial->panelSocialFriends.get();
        ASSERT_NE(friends, nullptr);
    }
    // The friends tab's challenge, as its challenge button leaves it.
    void OpenChallengeTo(int32_t id) {
        friends->challengeInProgress = true;
        friends->challengeTo = id;
    }
    void TearDown() override {
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        MatchTabTest::TearDown();
    }
    ChatDirector* chat = nullptr;
    PanelScreens* screens = nullptr;
    PanelSocialFriends* friends = nullptr;
};

TEST_F(ChatCommandsInTheMenuTest, AFriendsCancelShowsItsNotice) {
    OpenChallengeTo(17);
    chat->EvaluateMessage("17", "#3");
    EXPECT_EQ(NoticeText(), EasyLocalizationDataBase::Text("UserCancelChallenge"));
    // Without this check, an empty notice would pass the comparison above if the text for the key
    // were empty too.
    EXPECT_FALSE(NoticeText().empty());
    EXPECT_EQ(friends->ChallengeOpenTo(), -1);
}

TEST_F(ChatCommandsInTheMenuTest, AnAcceptanceOpensTheMatchTabAndTheMatchmakingPanel) {
    // Starting from the shop page makes the last check meaningful, since the match tab has to be
    // reached from another page.
    screens->centerChild->CenterOn(screens->PageOf(Structs::MainScreens::tienda));
    Frames(30);
    ASSERT_EQ(screens->GetCurrentPanel(), Structs::MainScreens::tienda);
    OpenChallengeTo(17);
    // The capture must exist before the message is evaluated, because the connection attempt is
    // logged during that call.
    engine::LogCapture log;
    chat->EvaluateMessage("17", "#4#5");
    EXPECT_TRUE(log.Contains("NetworkDirector.Connect")) << "the friend match looks for its room";
    PanelMatchmaking* matchmaking = PanelMatchmaking::Instance();
    ASSERT_NE(matchmaking, nullptr);
    EXPECT_TRUE(matchmaking->gameObject()->activeInHierarchy());
    // The panel is already active when the call returns, but the page gets frames to move to the
    // centre.
    Frames(30);
    EXPECT_EQ(screens->GetCurrentPanel(), Structs::MainScreens::partidas);
}

}  // namespace
}  // namespace match_tab_test
