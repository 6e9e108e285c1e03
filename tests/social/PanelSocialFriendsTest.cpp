// The friends tab and the friend notices on the real menu, against the local web service and the local
// social-network SDK: the login offer and the refresh, web and social-network friends joined without a
// second row, the rows' names, places and presence, the challenge's stadium rule, and the notice's faces,
// accept and cancel with the room number's range and the slide on a screen of another ratio.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests
//   --gtest_filter='FriendsTabGolden*'
// then look at tests/social/golden/friends_tab.png before committing it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "engine/Log.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelMatchmaking.h"
#include "platform/LocalSocialSdk.h"
#include "protocol/ChatMessages.h"
#include "social/ChatDirector.h"
#include "social/FacebookDirector.h"
#include "social/FriendItem.h"
#include "social/FriendsManager.h"
#include "social/PanelActionFriend.h"
#include "social/PanelMessageFriends.h"
#include "social/PanelMessageFromUser.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialFriends.h"
#include "tests/social/InboxFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/PanelInfoText.h"
#include "ui/PanelMessages.h"
#include "ui/PanelMessagesDirector.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

namespace Status = protocol::ChatStatus;

// Runs the tab inside the real menu with the director components on the manager object, so a
// message passes from the sender's button or from EvaluateMessage through to the notice. The order
// in a test is to fill the friends with OpenWith, set a presence, then act; outgoing private
// messages are checked through the log.
class FriendsTabTest : public inbox_test::InboxTest {
  protected:
    void SetUp() override {
        InboxTest::SetUp();
        // The receivers are static, so they are set to their defaults both before and after each
        // test; otherwise receivers left by another fixture would take the messages.
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        platform::LocalSocialSdk::Options options;
        options.fixtureFile = folder.path() + "/social.json";
        options.userId = "555";
        // Ria is a web friend already; Wen has a player record; Zoe has none.
        std::ofstream(options.fixtureFile)
            << R"({"friends": [{"id": "11", "name": "Ria"}, {"id": "12", "name": "Wen"},)"
               R"( {"id": "13", "name": "Zoe"}]})";
        // The temporary stream above is closed at the end of its statement, so the friends file is
        // complete on disk before the SDK system is added.
        sdk = engine->AddSystem<platform::LocalSocialSdk>(options);
        engine::GameObject* managers = gm->gameObject();
        social = managers->AddComponent<FacebookDirector>();
        friendsList = managers->AddComponent<FriendsManager>();
        chat = managers->AddComponent<ChatDirector>();
        network = managers->AddComponent<NetworkDirector>();
        managers->AddComponent<PanelMessagesDirector>();
        Frame(menu_test::kFrame);
        social->Init();
        Run(0.2);

        player->nickname = "Me";
        player->cups = 300;
        // Accounts 11 and 12 match the SDK's friends, while Max and Zed have no account and can
        // only come from the web list. Ria and Wen have equal cups on purpose, to test the order
        // of a tie.
        ria = Seed("Ria", "11", 1234, 3);
        wen = Seed("Wen", "12", 1234, 3);
        max = Seed("Max", "", 800, 5);
        zed = Seed("Zed", "", 50, 1);
    }
    void TearDown() override {
        ChatDirector::receivers = ChatDirector::DefaultReceivers();
        InboxTest::TearDown();
    }

    // A player of the web service, and his short record as the friends answer gives it.
    PlayerBasicInfo Seed(const std::string& nick, const std::string& account, int32_t cups, int32_t stadium) {
        platform::Json profile = {{"guid", "GUIDFRIEND" + nick},
                                  {"nickname", nick},
                                  {"cups", cups},
                                  {"max_stadium", stadium},
                                  {"idflag", 7}};
        // The field is left out for a player without an account and not stored as an empty text.
        if (!account.empty()) profile["facebookaccount"] = account;
        auto id = server->service().store().CreatePlayer(profile);
        // An EXPECT is used because GoogleTest's ASSERT cannot stand in a function that returns a
        // value. If the creation fails, the id becomes 0 and the test is already marked as failed.
        EXPECT_TRUE(id.Ok());
        PlayerBasicInfo basic;
        basic.idPlayer = id.Ok() ? static_cast<int32_t>(id.Value()) : 0;
        basic.playerName = nick;
        basic.idFacebook = account;
        basic.cups = cups;
        basic.maxStadium = stadium;
        basic.idClub = -1;
        basic.idFlag = 7;
        return basic;
    }
    // The own player as an entry of the friends list. Id and cups have to agree with the player
    // record set in SetUp, since the tab knows its own row by the id.
    PlayerBasicInfo Own() const {
        PlayerBasicInfo own;
        own.idPlayer = player->idplayers;
        own.playerName = "Me";
        own.cups = 300;
        own.idClub = -1;
        return own;
    }
    // The web friends, then the menu with the social page centred.
    void OpenWith(const std::vector<PlayerBasicInfo>& webFriends) {
        // The list is filled before the menu opens, so the tab finds the friends when it is first
        // shown. The tab pointer is taken from the menu's screens and is therefore null until this
        // helper has run.
        friendsList->friends = webFriends;
        OpenMenu();
        tab = screens->panelSocial->panelSocialFriends.get();
        ASSERT_NE(tab, nullptr);
        Run(0.2);
    }
    void LogIn() {
        social->Login();
        // Waits for both the login and three rows. That count belongs to a list opened with Ria
        // and the own player, to which the login adds Wen; another starting list needs another
        // number. The condition runs the frame itself, so time moves on while waiting.
        ASSERT_TRUE(FramesUntil([&] {
            Frame(menu_test::kFrame);
            return social->isLoggedIn && tab->listFriendItems.size() == 3;
        }));
        Run(0.2);
    }
    FriendItem* Row(int32_t id) const { return tab->FindRow(id); }
    // Counts the rows instead of finding one, since FindRow would hide a duplicate. Empty entries
    // in the list are skipped.
    int RowsOf(int32_t id) const {
        int n = 0;
        for (const auto& row : tab->listFriendItems)
            if (row && row->playerBasic.idPlayer == id) ++n;
        return n;
    }
    // Gives an empty text when the panel or its label does not exist, so a missing notice shows up
    // as a failed comparison and not as a crash.
    std::string Notice() const {
        engine::UILabel* label = menu->panelInfoText ? menu->panelInfoText->labText.get() : nullptr;
        return label ? label->text() : std::string();
    }
    // The text counts only while the box is showing; a message left over in a hidden box reads as
    // empty.
    std::string BoxText() const {
        PanelMessages* box = gm->panelMessagesDirector ? gm->panelMessagesDirector->panelMessages() : nullptr;
        return box && box->isShowing && box->labMessage ? box->labMessage->text() : std::string();
    }
    // Looks for the log line of a private message with this text and receiver. The capture has to
    // be created before the action, and a new one for each step, or an earlier message could
    // satisfy the check.
    static bool Sent(const engine::LogCapture& log, const std::string& text, int32_t to) {
        return log.Contains("SendPrivateMessage " + text + " to " + std::to_string(to));
    }

    platform::LocalSocialSdk* sdk = nullptr;
    FacebookDirector* social = nullptr;
    FriendsManager* friendsList = nullptr;
    ChatDirector* chat = nullptr;
    NetworkDirector* network = nullptr;
    PanelSocialFriends* tab = nullptr;
    PlayerBasicInfo ria, wen, max, zed;
};

TEST_F(FriendsTabTest, TheLoginJoinsTheSocialFriendsOnceAndRowsSortByCups) {
    OpenWith({ria, Own()});
    EXPECT_TRUE(tab->gameObject()->activeInHierarchy()) << "outside a club the social page shows the friends";
    // Before the login the tab offers it and hides the refresh button; afterwards the two change
    // places.
    EXPECT_TRUE(tab->facebookItem->activeSelf());
    EXPECT_FALSE(tab->buttonRefreshFriends->activeSelf());
    ASSERT_EQ(tab->listFriendItems.size(), 2u);

    LogIn();
    EXPECT_FALSE(tab->facebookItem->activeSelf());
    EXPECT_TRUE(tab->buttonRefreshFriends->activeSelf());
    // Ria's account is the web friend's: not asked again, no second row; Zoe has no player, no row.
    EXPECT_EQ(RowsOf(ria.idPlayer), 1);
    ASSERT_EQ(RowsOf(wen.idPlayer), 1);
    EXPECT_EQ(friendsList->friends.size(), 3u) << "Wen joins the friends list";
    // The name holds the cups as five digits with 0 to 4 written as J to F: 01234 gives JIHGF and
    // 00300 gives JJGJJ. More cups thus give a name earlier in the alphabet, and rows in name
    // order have the most cups first.
    EXPECT_EQ(Row(ria.idPlayer)->gameObject()->name(), "FriendJIHGF");
    EXPECT_EQ(Row(wen.idPlayer)->gameObject()->name(), "FriendJIHGF") << "equal cups, equal names";
    FriendItem* own = Row(player->idplayers);
    EXPECT_EQ(own->gameObject()->name(), "FriendJJGJJ");
    // 300 cups come after the two friends with 1234. Those two share a row name but still have to
    // get different places, as checked next.
    EXPECT_EQ(own->labPosition->text(), "3") << "most cups first";
    EXPECT_NE(Row(ria.idPlayer)->labPosition->text(), Row(wen.idPlayer)->labPosition->text());
    EXPECT_EQ(Row(wen.idPlayer)->labCups->text(), "1234");
    EXPECT_EQ(Row(wen.idPlayer)->flag->spriteName(), "flag (7)");
    EXPECT_EQ(own->background->color(), engine::Color::FromBytes(0x99, 0xB7, 0xFF));
    EXPECT_EQ(own->connected->color(), FriendItem::kOnline);
    // The own row shows as online without a status event and has no action button, as there is
    // nothing to send to oneself.
    EXPECT_FALSE(own->buttonActions->gameObject()->activeSelf());
    EXPECT_EQ(Row(ria.idPlayer)->background->color(), engine::Color::white());

    // The refresh asks the social-network friends again behind the wait overlay: still one row each.
    tab->RefreshFriends();
    // Waits until the overlay is gone and Wen's row is back, because the social friends are asked
    // for again. Row pointers taken before a refresh should be looked up anew.
    ASSERT_TRUE(FramesUntil([&] {
        Frame(menu_test::kFrame);
        return overlayHidden == 1 && RowsOf(wen.idPlayer) == 1;
    }));
    EXPECT_EQ(overlayShown, 1);
    EXPECT_EQ(RowsOf(ria.idPlayer), 1);
    EXPECT_EQ(RowsOf(player->idplayers), 1);
    EXPECT_TRUE(disconnections.empty());

    // A refresh whose friends request fails takes the overlay down after its wait, once.
    sdk->SetGraphAnswer("/me/friends", "", "network down");
    tab->RefreshFriends();
    // Stops one second before the wait runs out, with the overlay still up and the hide count
    // still 1 from the first refresh. The next 2 s pass the limit by one second, and the count has
    // to rise to 2, not further.
    Run(PanelSocialFriends::kRefreshWaitSeconds - 1.0);
    EXPECT_EQ(overlayShown, 2);
    EXPECT_EQ(overlayHidden, 1);
    Run(2.0);
    EXPECT_EQ(overlayHidden, 2);
}

TEST_F(FriendsTabTest, PresenceColoursTheDotAndDecidesWhatTheActionButtonDoes) {
    OpenWith({ria, max, zed});
    struct Case {
        const PlayerBasicInfo* who;
        int32_t status;
        engine::Color dot;
        const char* button;
        const char* notice;  // null: the action pop-up opens
    };
    // Only an online friend opens the action pop-up. Playing and offline share the same button
    // picture but give different notices, and invisible has to look just like offline, so that the
    // row does not give the friend away.
    const Case cases[] = {
        {&ria, Status::kOnline, FriendItem::kOnline, FriendItem::kButtonOnline, nullptr},
        {&max, Status::kPlaying, FriendItem::kPlaying, FriendItem::kButtonOffline, "FriendsInGame"},
        {&zed, Status::kOffline, FriendItem::kOffline, FriendItem::kButtonOffline, "InfoUserNoConnected"},
        {&zed, Status::kInvisible, FriendItem::kOffline, FriendItem::kButtonOffline, "InfoUserNoConnected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who->playerName + " " + std::to_string(c.status));
        EventsManager::CastChangeFriendStatus(c.who->idPlayer, c.status);
        FriendItem* row = Row(c.who->idPlayer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->connected->color(), c.dot);
        EXPECT_EQ(row->buttonActions->spriteName(), c.button);
        // Closes what the case before may have opened; otherwise the first case's pop-up would
        // still be there when the next one expects none.
        tab->CloseActions();
        row->ShowAction();
        Frame(menu_test::kFrame);
        if (c.notice) {
            EXPECT_EQ(Notice(), EasyLocalizationDataBase::Text(c.notice));
            EXPECT_FALSE(tab->panelActionFriend->gameObject()->activeSelf());
        } else {
            EXPECT_TRUE(tab->panelActionFriend->gameObject()->activeSelf());
            EXPECT_EQ(tab->friendItemSelected.get(), row);
        }
    }
    // Another player's status leaves the rows as they are.
    EventsManager::CastChangeFriendStatus(999, Status::kOffline);
    // An id without a row is ignored, and Ria keeps the status from the first case.
    EXPECT_EQ(Row(ria.idPlayer)->status(), Status::kOnline);

    // A tap on a row opens that friend's profile, whatever his presence.
    int32_t shown = 0;
    // The hook is static and the replacement writes to a local variable, so the former one is kept
    // and put back before the test ends.
    const auto kept = PlayerManager::hooks.showPlayerProfile;
    PlayerManager::hooks.showPlayerProfile = [&](bool, PlayerManagerBase& record) {
        shown = record.idplayers;
    };
    Row(zed.idPlayer)->OnClick();
    // The profile need not be there at once, so frames are run until the hook has been called with
    // a player id.
    EXPECT_TRUE(FramesUntil([&] {
        Frame(menu_test::kFrame);
        return shown != 0;
    }));
    EXPECT_EQ(shown, zed.idPlayer);
    PlayerManager::hooks.showPlayerProfile = kept;
}

// The line runs between 3 and 4: 4 already belongs to the upper side, so 3 against 4 is refused
// and 4 against 4 allowed. The text depends on who is behind: the first when the own stadium is
// the lower one, the second when the friend's is.
TEST_F(FriendsTabTest, AChallengeNeedsBothPlayersOnTheSameSideOfTheFourthStadium) {
    OpenWith({ria});
    FriendItem* row = Row(ria.idPlayer);
    ASSERT_NE(row, nullptr);
    EventsManager::CastChangeFriendStatus(ria.idPlayer, Status::kOnline);
    struct Case {
        int32_t own;
        int32_t theirs;
        const char* refusal;  // null: "#2" is sent
    };
    const Case cases[] = {{3, 5, "MessageFriendBundle1"},
                          {5, 3, "MessageFriendBundle2"},
                          {3, 3, nullptr},
                          {5, 5, nullptr},
                          {4, 4, nullptr},
                          {3, 4, "MessageFriendBundle1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " against " + std::to_string(c.theirs));
        // Ends the challenge and hides the box of the case before, since an open challenge or a
        // message still showing would be read as this case's result.
        tab->EndChallenge();
        if (gm->panelMessagesDirector->panelMessages())
            gm->panelMessagesDirector->panelMessages()->Hide(true, 0);
        Run(0.5);
        player->max_stadium = c.own;
        row->playerBasic.maxStadium = c.theirs;
        // Opening the actions selects the row; SendChallenge has no argument and works on that
        // selection. The stadium written to the row just before is the friend's value used for the
        // rule.
        tab->ShowActions(row);
        engine::LogCapture log;
        tab->SendChallenge();
        Run(0.5);
        EXPECT_EQ(Sent(log, "#2", ria.idPlayer), c.refusal == nullptr);
        // -1 means no challenge is open. A refused one must not be left open, or an acceptance
        // from that friend could start a match.
        EXPECT_EQ(tab->ChallengeOpenTo(), c.refusal ? -1 : ria.idPlayer);
        EXPECT_EQ(BoxText(), c.refusal ? EasyLocalizationDataBase::Text(c.refusal) : "");
        if (!c.refusal) {
            EXPECT_TRUE(PanelMessageFromUser::Instance()->containerChallengeSend->activeSelf());
            EXPECT_FALSE(tab->panelActionFriend->gameObject()->activeSelf());
        }
    }
    tab->EndChallenge();
    gm->isInMaintenance = true;
    // 3 against 3 is a pair that was accepted above, so only the maintenance can be the reason for
    // the refusal.
    player->max_stadium = 3;
    row->playerBasic.maxStadium = 3;
    engine::LogCapture log;
    tab->SendChallenge();
    Frame(menu_test::kFrame);
    EXPECT_FALSE(Sent(log, "#2", ria.idPlayer)) << "no challenge during maintenance";
    EXPECT_EQ(Notice(), EasyLocalizationDataBase::Text("AdviseGameOff"));
    EXPECT_EQ(tab->ChallengeOpenTo(), -1);
}

TEST_F(FriendsTabTest, TheCannedMessagePickerSendsToTheChosenFriend) {
    OpenWith({ria, max});
    // The menu is brought to the chat page and given a second to slide, so that the picker's
    // button is on the screen when it is tapped.
    screens->centerChild->CenterOn(screens->PageOf(Structs::MainScreens::chat));
    Run(1.0);
    EventsManager::CastChangeFriendStatus(max.idPlayer, Status::kOnline);
    tab->ShowActions(Row(max.idPlayer));
    tab->ShowMessages();
    Run(0.5);
    PanelMessageFriends* picker = tab->panelMessageFriends.get();
    ASSERT_TRUE(picker->isShowing);
    EXPECT_EQ(picker->labPlayerName->text(), "Max");
    // The button's number is used throughout: ButtonMessage3 shows the text ChatMessage3 and sends
    // "#1#3".
    EXPECT_EQ(
        picker->gameObject()->FindChild("ButtonMessage3/Label")->GetComponent<engine::UILabel>()->text(),
        EasyLocalizationDataBase::Text("ChatMessage3"));
    engine::LogCapture log;
    Tap(picker->gameObject()->FindChild("ButtonMessage3"));
    Run(0.5);
    EXPECT_TRUE(Sent(log, "#1#3", max.idPlayer));
    EXPECT_FALSE(picker->isShowing);
}

// The notice on the received side: a friend's canned message, a challenge from a friend and from a
// stranger, accept (also refused during maintenance) and cancel.
TEST_F(FriendsTabTest, TheNoticeShowsFriendsOnlyAndAcceptingCreatesTheFriendRoom) {
    OpenWith({ria, max});
    PanelMessageFromUser* notice = PanelMessageFromUser::Instance();
    ASSERT_NE(notice, nullptr);
    Run(0.2);

    // "#1#2" is canned message number 2. Only the number travels, and the receiver looks the text
    // up in his own language; for 77 there is no text, and the label has to become empty and not
    // keep the previous message.
    chat->EvaluateMessage(std::to_string(ria.idPlayer), "#1#2");
    EXPECT_TRUE(notice->containerMessage->activeSelf());
    EXPECT_EQ(notice->labNameMessage->text(), "Ria");
    EXPECT_EQ(notice->labMessage->text(), EasyLocalizationDataBase::Text("ChatMessage2"));
    chat->EvaluateMessage(std::to_string(ria.idPlayer), "#1#77");
    EXPECT_EQ(notice->labMessage->text(), "") << "a message without its text shows none";
    // The time for sliding in, showing and sliding out, plus a little to spare. After it, the
    // notice has to be back at the height it started from.
    Run(notice->kEnterSeconds + notice->timeShowing + notice->kExitSeconds + 0.2);
    EXPECT_FLOAT_EQ(notice->container->localPosition().y, notice->initPosY)
        << "a message slides out by itself";

    // A stranger's challenge shows nothing; cancelling then sends nothing.
    notice->Setup();
    // 4242 is not among the friends, so no challenge is recorded. The cancel that follows
    // therefore has nobody to answer and must not send "#3".
    chat->EvaluateMessage("4242", "#2");
    EXPECT_FALSE(notice->isWaitingFriendMatch());
    EXPECT_FALSE(notice->containerChallengeReceived->activeSelf());
    {
        engine::LogCapture log;
        notice->CancelChallenge();
        EXPECT_FALSE(log.Contains("SendPrivateMessage #3"));
    }

    chat->EvaluateMessage(std::to_string(max.idPlayer), "#2");
    ASSERT_TRUE(notice->isWaitingFriendMatch());
    EXPECT_TRUE(notice->containerChallengeReceived->activeSelf());
    EXPECT_EQ(notice->labNameChallengeReceive->text(), "Max");
    gm->isInMaintenance = true;
    notice->AcceptChallenge();
    EXPECT_EQ(Notice(), EasyLocalizationDataBase::Text("AdviseGameOff"));
    EXPECT_TRUE(notice->isWaitingFriendMatch()) << "refused during maintenance, the challenge stays";
    gm->isInMaintenance = false;

    // The same seed is set twice, so the room drawn here is the one AcceptChallenge draws next.
    // This holds as long as accepting takes no other random number before the room.
    CorvathUtils::SetRandomSeed(7);
    const int32_t room = PanelMessageFromUser::RandomRoom();
    CorvathUtils::SetRandomSeed(7);
    engine::LogCapture log;
    notice->AcceptChallenge();
    // The acceptance carries the room number, by which the challenger can join the room created on
    // this side.
    EXPECT_TRUE(Sent(log, "#4#" + std::to_string(room), max.idPlayer));
    EXPECT_FALSE(notice->isWaitingFriendMatch());
    EXPECT_TRUE(log.Contains("NetworkDirector.Connect")) << "the accepting side creates the friend room";
    ASSERT_NE(PanelMatchmaking::Instance(), nullptr);
    EXPECT_TRUE(PanelMatchmaking::Instance()->gameObject()->activeInHierarchy());
    // A second for the menu to slide to the match page before the current page is read.
    Run(1.0);
    EXPECT_EQ(screens->GetCurrentPanel(), Structs::MainScreens::partidas);
}

TEST_F(FriendsTabTest, OnlyTheFriendChallengedCanAcceptAndACancelClosesBothSides) {
    OpenWith({ria, max});
    EventsManager::CastChangeFriendStatus(ria.idPlayer, Status::kOnline);
    // Stadium 2 against Ria's 3: both lie below the fourth, so the stadium rule lets this
    // challenge through.
    player->max_stadium = 2;
    tab->ShowActions(Row(ria.idPlayer));
    tab->SendChallenge();
    PanelMessageFromUser* notice = PanelMessageFromUser::Instance();
    ASSERT_TRUE(notice->isWaitingFriendMatch());
    EXPECT_EQ(notice->labNameChallengeSend->text(), "Ria");

    // A canned message from another friend meanwhile takes the notice, not the challenge.
    chat->EvaluateMessage(std::to_string(max.idPlayer), "#1#1");
    EXPECT_EQ(notice->labNameMessage->text(), "Max");
    // The notice now shows Max's message, but the open challenge still belongs to Ria. What is
    // displayed and who was challenged have to be kept apart.
    EXPECT_EQ(notice->challengeFriend(), ria.idPlayer);

    // Another friend's acceptance, or one with a room number out of range, changes nothing.
    for (const auto& [sender, text] : std::vector<std::pair<int32_t, std::string>>{
             {max.idPlayer, "#4#5"}, {ria.idPlayer, "#4#0"}, {ria.idPlayer, "#4#9999"}}) {
        // Max's room number 5 is valid but he was not challenged; Ria was, but 0 and 9999 lie just
        // outside the range of 1 to 9998. Each case thus fails for a single reason.
        SCOPED_TRACE(text);
        chat->EvaluateMessage(std::to_string(sender), text);
        EXPECT_EQ(tab->ChallengeOpenTo(), ria.idPlayer);
        EXPECT_EQ(GameDirector::Current()->gameState, Structs::GameState::NoGame);
    }

    // The challenger's cancel sends "#3"; a second press sends nothing.
    {
        engine::LogCapture log;
        notice->CancelChallenge();
        EXPECT_TRUE(Sent(log, "#3", ria.idPlayer));
        EXPECT_EQ(tab->ChallengeOpenTo(), -1);
        // A second capture starts after the first cancel, so the "#3" already sent is not in it.
        engine::LogCapture again;
        notice->CancelChallenge();
        EXPECT_FALSE(again.Contains("SendPrivateMessage #3"));
    }
    // The right friend with a valid room, which would have been accepted before the cancel; it has
    // to be ignored now.
    chat->EvaluateMessage(std::to_string(ria.idPlayer), "#4#5");
    EXPECT_EQ(GameDirector::Current()->gameState, Structs::GameState::NoGame) << "the challenge is over";

    // The friend's cancel of a received challenge, heard with the social login on: notice and slide out.
    social->Login();
    ASSERT_TRUE(FramesUntil([&] {
        Frame(menu_test::kFrame);
        return social->isLoggedIn;
    }));
    chat->EvaluateMessage(std::to_string(max.idPlayer), "#2");
    ASSERT_TRUE(notice->isWaitingFriendMatch());
    chat->EvaluateMessage(std::to_string(max.idPlayer), "#3");
    EXPECT_EQ(Notice(), EasyLocalizationDataBase::Text("UserCancelChallenge"));
    EXPECT_FALSE(notice->isWaitingFriendMatch());
    // The friend has already withdrawn, so a cancel on this side must not send a "#3" back for a
    // challenge that no longer exists.
    engine::LogCapture log;
    notice->CancelChallenge();
    EXPECT_FALSE(log.Contains("SendPrivateMessage #3")) << "the play button then withdraws nothing";
}

TEST_F(FriendsTabTest, TheNoticeComesDownFurtherOnAScreenOfAnotherRatio) {
    OpenWith({ria});
    PanelMessageFromUser* notice = PanelMessageFromUser::Instance();
    Run(0.2);
    float shown[2] = {};
    for (bool normal : {true, false}) {
        gm->isNormalRatio = normal;
        // Puts the notice back to its hidden place without a slide, so both rounds start from the
        // same height.
        notice->DoHideMove(0.0f);
        Run(0.5);
        notice->ShowChallengeReceive(ria.idPlayer);
        Run(notice->kEnterSeconds + 0.2);
        shown[normal ? 0 : 1] = notice->container->localPosition().y;
        // Ends the received challenge, so the second round starts without one waiting.
        notice->CancelChallenge();
    }
    // Moving down lowers y, so the shown height is the starting one less the container's height;
    // on the other ratio it lies lower by the extra drop.
    EXPECT_FLOAT_EQ(shown[0], notice->initPosY - notice->containerHeight);
    EXPECT_FLOAT_EQ(shown[1] - shown[0], -PanelMessageFromUser::kTallScreenDrop);
}

TEST(FriendRoomTest, TheRoomNumberStaysWithinOneTo9998) {
    CorvathUtils::SetRandomSeed(12345);
    // The starting values lie outside the range, so the first draw replaces both.
    int32_t low = 1 << 30, high = -1;
    // With 9998 possible numbers, 200000 draws hit each about 20 times on average, so both ends
    // should turn up; the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 200000; ++i) {
        const int32_t r = PanelMessageFromUser::RandomRoom();
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 9998);
}

// A fixture of its own turns drawing on for the picture alone, and its name is what the filter for
// regenerating the golden image matches.
class FriendsTabGoldenImageTest : public FriendsTabTest {
  protected:
    bool Draws() const override { return true; }
};

TEST_F(FriendsTabGoldenImageTest, RowsInEveryPresenceState) {
    // Three friends, one online, one playing and one offline, and the own row with its different
    // background. No login takes place, so the login offer belongs to the picture.
    OpenWith({ria, max, zed, Own()});
    EventsManager::CastChangeFriendStatus(ria.idPlayer, Status::kOnline);
    EventsManager::CastChangeFriendStatus(max.idPlayer, Status::kPlaying);
    EventsManager::CastChangeFriendStatus(zed.idPlayer, Status::kOffline);
    screens->centerChild->CenterOn(screens->PageOf(Structs::MainScreens::chat));
    // Time for the page to finish sliding; a picture taken earlier would catch the menu between
    // two pages.
    Run(1.5);
    testing_support::ExpectScreenMatchesGolden(
        *engine, 540, 960, std::string(KICKVALE_TEST_DIR) + "/social/golden/friends_tab.png");
}

}  // namespace
