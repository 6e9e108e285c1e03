// The social-network login over the local SDK: the stored wish and the start-up login, the account link
// with its check, friends answers, picture ids that cannot name a file or a graph path, a failed login
// ending the login under way, and logout.
#include "social/FacebookDirector.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/EventsManager.h"
#include "core/RecoverPlayerDirector.h"
#include "engine/GameObject.h"
#include "platform/LocalSocialSdk.h"
#include "platform/Paths.h"
#include "tests/social/SocialFixture.h"

namespace {

using Outcome = platform::LocalSocialSdk::LoginOutcome;

// Tests of the login director over a local SDK. The director can be replaced within a test while
// the SDK and the stored preferences stay, which is how a second start of the game is played. SDK
// answers arrive in later frames, so a call is followed by a few frames before its result is read.
class FacebookDirectorTest : public social_test::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Counts each announcement, so tests compare with an earlier count instead of an absolute
        // number.
        EventsManager::OnFacebookConnected.Add(this, "count", [this] { ++connected; });
        EventsManager::OnChangeFriends.Add(this, "count", [this] { ++friendsChanged; });
        player->idplayers = 42;
    }
    // A start of the game: a new director that initialises the SDK when it is not yet.
    FacebookDirector* Start() {
        // The old director goes first, so that one director at a time answers the SDK.
        if (director) engine::GameObject::Destroy(director->gameObject());
        director = engine::GameObject::Create("Social")->AddComponent<FacebookDirector>();
        Frame();
        // The SDK outlives the director and is initialised once. On a later start its callback
        // would not come through Init, so the director is told directly.
        if (director->isInitialized()) {
            director->OnInitComplete();
        } else {
            director->Init();
        }
        // Enough frames for the initialisation and for a login that the stored wish starts.
        Frames(4);
        return director;
    }

    FacebookDirector* director = nullptr;
    int connected = 0;
    int friendsChanged = 0;
};

TEST_F(FacebookDirectorTest, TheButtonLogsInAndStoresTheWishSoTheNextStartLogsInByItself) {
    Start();
    EXPECT_EQ(sdk->LoginCalls(), 0) << "no wish, no login at start";
    EXPECT_FALSE(director->isLoggedIn);
    director->Login();
    // True straight after the call: the SDK has not answered yet.
    EXPECT_TRUE(director->isLogging);
    Frames(4);
    EXPECT_TRUE(director->isLoggedIn);
    EXPECT_FALSE(director->isLogging);
    EXPECT_EQ(prefs->GetFloat(FacebookDirector::kWantConnectionKey), 1.0f);
    EXPECT_EQ(director->listFriends, (std::vector<std::string>{"11", "12"}));
    EXPECT_NE(director->imageFB, nullptr);

    sdk->LogOut();  // the next run's SDK starts logged out
    Start();
    EXPECT_TRUE(director->isWantConnection);
    // One login from the button and one from the second start, which nobody tapped.
    EXPECT_EQ(sdk->LoginCalls(), 2) << "the stored wish logs in at start";
    EXPECT_TRUE(director->isLoggedIn);
}

TEST_F(FacebookDirectorTest, AnotherAccountIsLinkedAndChecked) {
    auto* recover = gameManager->gameObject()->AddComponent<RecoverPlayerDirector>();
    // A frame for the game manager to pick up the new component, checked on the next line because
    // the account check goes through it.
    Frame();
    ASSERT_EQ(gameManager->recoverPlayerDirector.get(), recover);
    player->facebookaccount = "555";  // already linked: nothing saved, no check
    Start();
    // Emptied after the start, so a value found later can come from the login alone.
    player->poolSaveData.reset();
    // The same count serves both halves: unchanged for the linked account, exceeded for the other
    // one.
    const int sent = WebRequestDirector::RequestsSent();
    director->Login();
    Frames(4);
    EXPECT_EQ(PoolValue("facebookaccount"), "<none>");
    EXPECT_EQ(WebRequestDirector::RequestsSent(), sent);

    sdk->SetUserId("777");
    // Logged out in the SDK and not through the director, whose Logout would also clear the linked
    // account.
    sdk->LogOut();
    director->Login();
    Frames(4);
    EXPECT_EQ(player->facebookaccount, "777");
    EXPECT_EQ(player->ismainfacebook, 1);
    EXPECT_EQ(PoolValue("facebookaccount"), "777");
    EXPECT_EQ(PoolValue("ismainfacebook"), "1");
    // The check is sent some frames after the link is stored, hence the wait instead of a plain
    // comparison.
    EXPECT_TRUE(FramesUntil([&] { return WebRequestDirector::RequestsSent() > sent; })) << "checkID asked";
}

TEST_F(FacebookDirectorTest, AFailedLoginEndsTheLoginUnderWay) {
    Start();
    // A refusal by the SDK and a cancel by the player must end the same way. Both run on one
    // director, so the second also proves that a new login can start after a failed one.
    for (Outcome outcome : {Outcome::Failed, Outcome::Cancelled}) {
        sdk->SetLoginOutcome(outcome);
        const int before = connected;
        director->Login();
        Frames(4);
        EXPECT_FALSE(director->isLoggedIn);
        EXPECT_FALSE(director->isLogging) << "else the 4-minute reconnect stays off for the run";
        // The event is cast for a login that failed too, so listeners learn that it has ended.
        EXPECT_EQ(connected, before + 1);
        // The wish is stored by a successful login. Otherwise a failed one would start again at
        // each launch.
        EXPECT_FALSE(prefs->HasKey(FacebookDirector::kWantConnectionKey));
    }
}

TEST_F(FacebookDirectorTest, OnlyDigitIdsNameAPictureFileOrAGraphPath) {
    Start();
    director->Login();
    Frames(4);
    // Taken after the login, whose own graph calls are thus left out of the count.
    const size_t before = sdk->GraphPaths().size();
    // One good id, then a path that climbs out of the folder, one that splits into two parts, an
    // empty one and one with a letter among the digits.
    const char* ids[] = {"123", "../x", "1/2", "", "12a"};
    int pictures = 0;
    for (const char* id : ids) {
        // Counts just the pictures that are not null, so a refused id may call back with null
        // without adding to the sum.
        director->GetImagePlayer(id, [&](FacebookDirector::Picture p) { pictures += p != nullptr; });
        director->GetOppImage(id);
        EXPECT_EQ(FacebookDirector::PictureFile(id).empty(), std::string(id) != "123") << id;
    }
    Frames(3);
    // Five ids were asked for twice each, yet just "123" reached the graph: once for the player's
    // picture and once for the opponent's.
    ASSERT_EQ(sdk->GraphPaths().size(), before + 2);
    EXPECT_EQ(sdk->GraphPaths()[before], "/123/picture?height=150&width=150");
    EXPECT_EQ(sdk->GraphPaths()[before + 1], "/123/picture?height=230&width=230");
    EXPECT_EQ(pictures, 1);
    // The fetched picture was kept as a PNG file, and is read back from the cache with its pixels.
    std::ifstream file(folder.path() + "/FB/123.png", std::ios::binary);
    ASSERT_TRUE(file);
    char magic[8] = {};
    file.read(magic, 8);
    // Compared by length, as the eight bytes read have no closing zero.
    EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    director->imageFBOpp = nullptr;
    // The graph now answers with an error, so a picture can come from the cache file alone.
    sdk->SetGraphAnswer("/123/picture?height=230&width=230", "", "offline");
    director->GetOppImage("123");
    ASSERT_NE(director->imageFBOpp, nullptr);
    // The opponent's picture is asked for at 230, but the file holds the one fetched at 150, so
    // the width shows where it came from.
    EXPECT_EQ(director->imageFBOpp->width(), 150);
    const platform::SocialPicture sent = platform::LocalSocialSdk::Placeholder("123", 150);
    EXPECT_EQ(
        std::vector<uint8_t>(director->imageFBOpp->data(), director->imageFBOpp->data() + sent.rgba.size()),
        sent.rgba);
    // A damaged cache file reads as no picture.
    std::ofstream(folder.path() + "/FB/123.png", std::ios::binary) << "not a picture";
    director->GetOppImage("123");
    // The earlier picture must not stay either: a file that can't be read sets the opponent's
    // picture to null.
    EXPECT_EQ(director->imageFBOpp, nullptr);
}

TEST_F(FacebookDirectorTest, FriendsAnswers) {
    Start();
    director->Login();
    Frames(4);
    ASSERT_EQ(director->listFriends.size(), 2u);
    const int before = friendsChanged;
    // An error leaves the old list and casts no event, so a lost connection doesn't empty the
    // friends.
    sdk->SetGraphAnswer("/me/friends", "", "timeout");
    director->GetFriends();
    Frames(2);
    EXPECT_EQ(director->listFriends.size(), 2u) << "an answer with an error changes nothing";
    EXPECT_EQ(friendsChanged, before);
    // A valid answer without "data" counts as an empty list. It replaces the old one and is
    // announced once.
    sdk->SetGraphAnswer("/me/friends", R"({"summary": {}})");
    director->GetFriends();
    Frames(2);
    EXPECT_TRUE(director->listFriends.empty()) << "no \"data\": no friends";
    EXPECT_EQ(friendsChanged, before + 1);
}

TEST_F(FacebookDirectorTest, LogoutUnlinksAndForgetsTheWish) {
    Start();
    director->Login();
    Frames(4);
    // Asks for an opponent's picture as well, so that logout has both pictures to clear.
    director->GetOppImage("11");
    Frames(2);
    director->Logout();
    EXPECT_FALSE(director->isLoggedIn);
    EXPECT_FALSE(sdk->IsLoggedIn());
    // The default of -1 tells a stored 0 from a missing key: logout writes the refusal instead of
    // removing the wish.
    EXPECT_EQ(prefs->GetFloat(FacebookDirector::kWantConnectionKey, -1.0f), 0.0f);
    EXPECT_EQ(player->facebookaccount, "");
    EXPECT_EQ(player->ismainfacebook, 0);
    EXPECT_EQ(director->imageFB, nullptr);
    EXPECT_EQ(director->imageFBOpp, nullptr);
    EXPECT_EQ(director->listFriends.size(), 2u) << "a logout leaves the friend ids";
    Start();
    // Still the one login from the button, so the new start respected the stored 0.
    EXPECT_EQ(sdk->LoginCalls(), 1);
}

}  // namespace
