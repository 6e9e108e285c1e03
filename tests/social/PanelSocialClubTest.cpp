// The club chat screen on a manual clock with scripted records: duplicates, date order and the list's
// layout, sending, records from outsiders, forged names and malformed fields, join requests, card requests
// with their waiting times, and donations by tap and hold with their rewards, expiry and reconciliation.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests
//   --gtest_filter='PanelSocialClub*Golden*'
// then look at tests/social/golden/club_chat.png before committing it.
#include "social/PanelSocialClub.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameVersionManager.h"
#include "core/UpdateManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISystem.h"
#include "platform/Json.h"
#include "social/ChatDirector.h"
#include "social/ChatMessage.h"
#include "social/ClubChatBubble.h"
#include "social/ClubChatDonation.h"
#include "social/ClubChatPetition.h"
#include "social/PanelRequestCard.h"
#include "tests/core/PanelFixture.h"
#include "tests/core/ProfileFixture.h"
#include "tests/support/GoldenImage.h"

namespace {

using Kind = Structs::ChatMessageType;
using Roles = Structs::ClubRoles;
using namespace std::chrono_literals;

// The three member ids go into playersID and listPlayers in SetUp; 99 goes into neither, and that
// absence is what makes its records an outsider's.
constexpr int32_t kMe = 10;
constexpr int32_t kBob = 11;
constexpr int32_t kDan = 12;
constexpr int32_t kOutsider = 99;
// Both channel names below end in this number but are written out as literals, so a change here
// has to be made in them too.
constexpr int32_t kClub = 7;
// The records write this id as a plain 3, as in "40#3#0#0#10", so they have to change along with
// it.
constexpr int32_t kCommonCard = 3;
const std::string kClubChannel = "Club7";
const std::string kInternal = "C_Internal7";

// One call of the post hook. The answer callback is kept and stays uncalled until a test calls it,
// so the test decides when the service replies and with what code; left alone, the call simply
// stays pending.
struct Posted {
    std::string service;
    platform::Json body;
    std::function<void(std::optional<std::string>)> answer;
};
// A record as the screen handed it to the club, kept as text. The internal flag tells the
// C_Internal channel from the club's visible one. Json() takes the parse result unchecked, so it
// is meant for records that are valid JSON.
struct Sent {
    std::string record;
    bool internal = false;
    [[nodiscard]] platform::Json Json() const { return platform::ParseJson(record).Value(); }
};

// The fixture stands between the screen and the outside: records come in through Deliver, while
// the hooks collect what goes out in sent, privates, posts and notices. Nothing sent comes back by
// itself, so a test that needs the echo of its own record or an answer from the service has to
// supply it. Game time is version()->currentTime, which tests move by assigning it, apart from the
// frame time that drives presses and moves.
class PanelSocialClubTest : public profile_test::ProfileTest {
  protected:
    engine::EngineConfig Config() override { return panels_test::PortraitScreen(); }
    // The base SetUp runs first because engine, data and prefs come from it. The card, stadium and
    // club data and the hooks follow, and the screen is built last, so its first frame already
    // finds them in place.
    void SetUp() override {
        ProfileTest::SetUp();
        engine->AddSystem<engine::UISystem>();
        engine->AddSystem<engine::TweenSystem>();
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        GameInfoManager::CardStats common;
        common.idCard = kCommonCard;
        common.cardRarity = Structs::CardRarity::Common;
        data.listCards.push_back(common);
        // The expected values further down rest on these figures: a request at 10:00 blocks the
        // next one until 18:00, and each common card given earns 5 coins.
        data.economyStat.commonWaitDonation = 8;
        data.economyStat.commonGoldDonation = 5;
        data.economyStat.commonExpDonation = 1;
        // Each stadium gets the same limits, so the results don't depend on which one the player
        // has reached. 10 becomes the last field of an outgoing request, "3#0#0#10", and 4 is the
        // most one donor may give to a request.
        for (auto& stadium : data.listStadiums) {
            stadium.commonDonationsRequest = 10;
            stadium.commonDonationsGive = 4;
        }
        MakePlayer();
        // The preference is written before ActiveLanguage runs, so that the label texts and the
        // golden image are the English ones.
        prefs->SetString(GameManager::kKeyCurrentLanguage, "en");
        GameManager::Instance()->ActiveLanguage();
        GameManager::Instance()->gameObject()->AddComponent<UpdateManager>();
        GameManager::Instance()->gameObject()->AddComponent<ChatDirector>();
        version()->currentTime = kNow;
        player->idplayers = kMe;
        player->nickname = "Ann";
        player->current_club = kClub;
        player->currentClubRole(Roles::President);
        ClubManager& clubs = player->clubManager;
        clubs.club.idclubs = kClub;
        clubs.club.name = "Lions";
        clubs.club.members = 3;
        // Both lists hold the same three ids and club.members agrees with them; the sender checks
        // and the shown names and roles depend on this, so a new member has to be added to all
        // three.
        clubs.playersID = {kMe, kBob, kDan};
        clubs.listPlayers = {Member(kMe, "Ann", Roles::President), Member(kBob, "Bob", Roles::Member),
                             Member(kDan, "Dan", Roles::Vicepresident)};
        // Five owned cards are the starting point for the counts expected later: 4 and 1 after
        // giving, 7 and 8 after receiving.
        player->cardsManager.UpdateCard(Owned(kCommonCard, 5), false);

        auto& h = PanelSocialClub::hooks;
        h.sendClubRecord = [this](int32_t, const std::string& record, bool internal) {
            sent.push_back({record, internal});
        };
        // Player id and text are joined without a separator, because the text brings its own:
        // "#7#7" to player 50 is stored as "50#7#7".
        h.sendPrivate = [this](int32_t player, const std::string& text) {
            privates.push_back(std::to_string(player) + text);
        };
        // The body is parsed at the moment of the call, so tests can compare single fields, and
        // the answer is moved into the list to be called later.
        h.post = [this](const std::string& service, const std::string& json,
                        std::function<void(std::optional<std::string>)> answer) {
            posts.push_back({service, platform::ParseJson(json).Value(), std::move(answer)});
        };
        // Notices are recorded by localization key and not by displayed text, so these checks hold
        // in whatever language is active.
        h.notice = [this](const std::string& key) { notices.push_back(key); };
        h.onlineUsers = [](const std::string&) { return 2; };
        // Each opening makes a new keyboard shared by the screen and the fixture. A test types by
        // setting text and done on it, and has to do so after AddMsg, as the pointer then refers
        // to the latest one.
        h.openKeyboard = [this] {
            keyboard = std::make_shared<PanelSocialClub::Keyboard>();
            return keyboard;
        };
        h.showCoins = [](int32_t, engine::Vector3) {};
        h.levelUp = [] {};
        ClubManager::hooks.removeRequest = [this](const RequestChatRequest& r) {
            removedRequests.push_back(r.id);
        };
        // Fetching the club's requests again does nothing by default, so the donations list stays
        // as the test left it; the test of the delayed credit puts its own fetch here.
        ClubManager::hooks.getDonations = [] {};

        // The zero duration asks for no opening animation, and the single frame lets the screen
        // update once before a test starts.
        engine::GameObject* camera = panels_test::MakeMenuCamera();
        screen = PanelSocialClub::Build(camera, 10);
        screen->Setup();
        screen->Show(0.0f);
        Frame();
    }
    // The hooks are static and capture this fixture, so they would outlive it and point at a
    // destroyed object. They are replaced before the base class tears the engine down, so that
    // nothing called during the teardown reaches the lists here.
    void TearDown() override {
        PanelSocialClub::hooks = PanelSocialClub::DefaultHooks();
        ClubManager::hooks = {};
        ProfileTest::TearDown();
    }

    static PlayerBasicInfo Member(int32_t id, const std::string& name, Roles role) {
        PlayerBasicInfo p;
        p.idPlayer = id;
        p.playerName = name;
        p.clubRole = role;
        return p;
    }
    static CardPlayer Owned(int32_t idCard, int32_t amount) {
        CardPlayer c(idCard, amount);
        c.owner = true;
        return c;
    }
    GameVersionManager* version() { return GameManager::Instance()->gameVersionManager.get(); }

    // A received record: numbered and dated as the service hands it on.
    static std::string Rec(Kind kind, const std::string& nick, const std::string& message, int id,
                           const std::string& date, Roles role = Roles::Member) {
        // Nickname and role are only what the record claims. They are independent of the sender
        // given to Deliver, which is how the tests forge a name or a rank.
        ChatMessage::ChatMessageText r(kind, nick, role, message);
        r.id = std::to_string(id);
        r.dateString = date;
        return r.ToJson();
    }
    // Sends the record along the same event path as a received one. The sender's id travels beside
    // the record and not in it, so the two can disagree.
    void Deliver(const std::string& channel, int32_t sender, const std::string& record) {
        EventsManager::CastMessageClub(channel, std::to_string(sender), record, true);
    }
    // Finishes the list's moves.
    void Settle() {
        // Jumps the chat's tweens to their end, then runs 15 frames of 0.05 s, 0.75 s in all, for
        // whatever the screen still does frame by frame. Positions and bubble counts that depend
        // on a move are read after this.
        engine::Tweens::Complete(PanelSocialClub::kChatTween, true);
        Frames(15, 0.05);
    }
    template <class T>
    std::vector<T*> Of() const {
        // Keeps the order of Bubbles(), oldest first, so back() is the latest bubble of that type.
        // The pointers are borrowed from the screen and become stale once a bubble is removed; ask
        // again after a record that may remove one.
        std::vector<T*> out;
        for (ClubChatBubble* b : screen->Bubbles())
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }
    int Posts(const std::string& service) const {
        // The comparison binds tighter than +=, so each matching post adds 1 and each other one
        // adds 0.
        int n = 0;
        for (const Posted& p : posts) n += p.service == service;
        return n;
    }
    // A card request of Bob's for the common card, as the service numbers it.
    ClubChatDonation* BobAsks(int idChat = 40, int max = 10, int recordId = 30) {
        // The message fields are the request's chat id, the card, a zero, the cards received so
        // far and the maximum: by default "40#3#0#0#10". Gifts refer to the chat id 40, whereas
        // recordId 30 is the number of the chat record itself.
        Deliver(kInternal, kBob,
                Rec(Kind::Donation, "Bob", std::to_string(idChat) + "#3#0#0#" + std::to_string(max), recordId,
                    "2026-03-14 09:00:00"));
        // Gives the last request in the list, or null when there is none. With several requests on
        // screen this is the one latest by date, which need not be the one just delivered.
        auto bubbles = Of<ClubChatDonation>();
        return bubbles.empty() ? nullptr : bubbles.back();
    }

    // 10:00, one hour after the usual 09:00 of the records. A request stays open for 8 hours from
    // its own date, so at this time those requests are still running.
    const GameVersionManager::DateTime kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 10h;
    PanelSocialClub* screen = nullptr;
    std::vector<Sent> sent;
    std::vector<std::string> privates;
    std::vector<Posted> posts;
    std::vector<std::string> notices;
    std::vector<int32_t> removedRequests;
    std::shared_ptr<PanelSocialClub::Keyboard> keyboard;
};

// The id check differs by channel. On the club channel a repeated id means the same message again,
// while on the internal one a record is carried out each time it arrives.
TEST_F(PanelSocialClubTest, AKnownIdMakesNoSecondBubbleOnTheClubChannelButIsHandledOnTheInternalOne) {
    const std::string message = Rec(Kind::Message, "Bob", "Hello", 5, "2026-03-14 09:00:00");
    Deliver(kClubChannel, kBob, message);
    Deliver(kClubChannel, kBob, message);
    EXPECT_EQ(screen->BubbleCount(), 1u);

    ClubChatDonation* request = BobAsks();
    ASSERT_NE(request, nullptr);
    const std::string gift = Rec(Kind::AddDonation, "Dan", "40#1", 31, "2026-03-14 09:01:00");
    Deliver(kInternal, kDan, gift);
    Deliver(kInternal, kDan, gift);
    // Both deliveries carry record id 31, yet each counts one card, giving 2 and not 1.
    EXPECT_EQ(request->cardsReceived, 2);
}

TEST_F(PanelSocialClubTest, BubblesStandInDateOrderAndTheFirstAtItsOwnHeight) {
    engine::GameObject* scroll = screen->scrollChat->gameObject();
    // The list is pushed away from its start on purpose; without this, the reset made by the first
    // bubble could not be told from no reset at all.
    scroll->SetLocalPosition({0.0f, 100.0f, 0.0f});
    Deliver(kClubChannel, kBob, Rec(Kind::Message, "Bob", "first", 5, "2026-03-14 09:00:00"));
    ClubChatBubble* first = screen->Bubbles().front();
    EXPECT_FLOAT_EQ(PanelSocialClub::TopOf(first), first->GetHeight());
    // The scroll view is back at its start: resetting it again moves nothing.
    const float reset = scroll->localPosition().y;
    EXPECT_NE(reset, 100.0f);
    screen->scrollChat->ResetPosition();
    EXPECT_FLOAT_EQ(scroll->localPosition().y, reset);

    Deliver(kClubChannel, kDan, Rec(Kind::PlayerJoined, "Dan", "", 6, "2026-03-14 09:05:00"));
    // Delivered last but dated 08:00, an hour before the first message, so it has to be inserted
    // at the front and not appended. Its id, 7, is the highest of the three, which shows that the
    // id does not decide the place.
    Deliver(kClubChannel, kBob, Rec(Kind::Message, "Bob", "older", 7, "2026-03-14 08:00:00"));
    Settle();
    std::vector<ClubChatBubble*> list = screen->Bubbles();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(static_cast<ClubChatMessage*>(list[0])->labMessage->text(), "older");
    EXPECT_EQ(list[1], first);
    EXPECT_EQ(list[2]->chatType, Kind::PlayerJoined);
    // Newest at its own height; each older one its own height and the gap above the one below.
    EXPECT_FLOAT_EQ(PanelSocialClub::TopOf(list[2]), list[2]->GetHeight());
    // Runs from the oldest bubble to the one before the newest. With heights 60, 40 and 50 from
    // oldest to newest and a gap of 10, the tops would be 50 for the newest, 50 + 40 + 10 = 100
    // for the middle one and 100 + 60 + 10 = 170 for the oldest.
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(PanelSocialClub::TopOf(list[i]),
                        PanelSocialClub::TopOf(list[i + 1]) + list[i]->GetHeight() + screen->offsetBubbles);
}

// CleanMessage drops double quotes and gives nullopt for a text not to be sent. Two quotes alone
// pass the length of two but leave nothing behind, so length has to be judged together with what
// remains.
TEST_F(PanelSocialClubTest, OnlyATextOfTwoCharactersThatStaysNonEmptyIsSent) {
    struct Case {
        const char* typed;
        std::optional<std::string> sent;
    } cases[] = {{"a", std::nullopt}, {"\"\"", std::nullopt}, {"hi", "hi"}, {"say \"go\"", "say go"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PanelSocialClub::CleanMessage(c.typed), c.sent);
    }
    // Through the write button: the keyboard's text goes out once it is done.
    screen->AddMsg();
    // The hook creates the keyboard during AddMsg itself, so it must exist here without a frame in
    // between; the assertion guards the uses that follow.
    ASSERT_TRUE(keyboard);
    keyboard->text = "Good game";
    keyboard->done = true;
    // Forty frames of 0.05 s give the screen 2 s to notice that the keyboard is done and to send
    // its text.
    Frames(40, 0.05);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].internal);
    EXPECT_EQ(sent[0].Json()["message"], "Good game");
    EXPECT_EQ(sent[0].Json()["type"], 0);
    screen->AddMsg();
    keyboard->text = "\"\"";
    keyboard->done = true;
    Frames(40, 0.05);
    // Still the one record from before: the quotes-only text was dropped and no empty message went
    // out.
    EXPECT_EQ(sent.size(), 1u);
}

// -1 stands for no club. It is set after the screen has been set up for club 7, so the records
// still arrive on the known channels and have to be turned away on receipt, for the bubbles as
// well as for the stored donations.
TEST_F(PanelSocialClubTest, WithoutAClubRecordsAreIgnored) {
    player->current_club = -1;
    Deliver(kClubChannel, kBob, Rec(Kind::Message, "Bob", "Hello", 5, "2026-03-14 09:00:00"));
    BobAsks();
    EXPECT_EQ(screen->BubbleCount(), 0u);
    EXPECT_TRUE(player->clubManager.donations.empty());
}

// Cid has asked twice, as requests 3 and 4, and so has two bubbles. The acceptance names only the
// nickname, so it has to clear both and leave Eve's. Senders 50 and 51 are not members: a join
// request is by nature accepted from outside the club.
TEST_F(PanelSocialClubTest, AnAcceptanceRemovesEveryRequestBubbleOfThatNickname) {
    Deliver(kInternal, 50, Rec(Kind::PlayerWantsJoin, "Cid", "3", 8, "2026-03-14 09:00:00", Roles::None));
    Deliver(kInternal, 50, Rec(Kind::PlayerWantsJoin, "Cid", "4", 9, "2026-03-14 09:01:00", Roles::None));
    Deliver(kInternal, 51, Rec(Kind::PlayerWantsJoin, "Eve", "5", 10, "2026-03-14 09:02:00", Roles::None));
    ASSERT_EQ(Of<ClubChatPetition>().size(), 3u);
    Deliver(kClubChannel, kDan, Rec(Kind::PlayerAccepted, "Cid", "Dan", 11, "2026-03-14 09:03:00"));
    Settle();
    ASSERT_EQ(Of<ClubChatPetition>().size(), 1u);
    EXPECT_EQ(Of<ClubChatPetition>()[0]->nick, "Eve");
    ASSERT_EQ(Of<ClubChatAccepted>().size(), 1u);
}

// The cases aim at things that exist, namely card request 40, join request 3 and Cid, so a record
// that got through would show up as a change. Their record ids from 40 to 52 are unused before, so
// none can be turned away merely as a repeat.
TEST_F(PanelSocialClubTest, OutsidersForgedNamesAndMalformedFieldsChangeNothing) {
    ClubChatDonation* request = BobAsks();
    ASSERT_NE(request, nullptr);
    Deliver(kInternal, 50, Rec(Kind::PlayerWantsJoin, "Cid", "3", 31, "2026-03-14 09:00:00", Roles::None));
    const size_t bubbles = screen->BubbleCount();
    int roleChanges = 0;
    // The handler counts in a local variable by reference, which is why it is removed again before
    // the test ends.
    EventsManager::OnChangePlayerRole.Add(this, "role", [&](int32_t, Roles) { ++roleChanges; });
    // The outsider cases are well formed and fail on the sender alone; the later ones come from
    // members and fail on their content. "91#3#0#11#10" claims 11 cards received of 10, and the
    // role case names the player as "x" where a numeric id belongs.
    struct Case {
        const char* what;
        std::string channel;
        int32_t sender;
        std::string record;
    } cases[] = {
        {"outsider message", kClubChannel, kOutsider,
         Rec(Kind::Message, "Bob", "spam", 40, "2026-03-14 09:10:00")},
        {"outsider acceptance", kClubChannel, kOutsider,
         Rec(Kind::PlayerAccepted, "Cid", "x", 41, "2026-03-14 09:10:00")},
        {"outsider removal", kInternal, kOutsider,
         Rec(Kind::RemoveRequest, "x", "3", 42, "2026-03-14 09:10:00")},
        {"outsider role", kInternal, kOutsider,
         Rec(Kind::ChangePlayerRole, "11", "1", 43, "2026-03-14 09:10:00")},
        {"outsider card request", kInternal, kOutsider,
         Rec(Kind::Donation, "x", "90#3#0#0#10", 44, "2026-03-14 09:10:00")},
        {"outsider cancel", kInternal, kOutsider,
         Rec(Kind::CancelDonation, "x", "0", 45, "2026-03-14 09:10:00")},
        {"outsider gift", kInternal, kOutsider,
         Rec(Kind::AddDonation, "x", "40#1", 46, "2026-03-14 09:10:00")},
        {"not JSON", kClubChannel, kBob, "{\"id\":"},
        {"card request fields", kInternal, kBob,
         Rec(Kind::Donation, "Bob", "x#y", 47, "2026-03-14 09:10:00")},
        {"received above maximum", kInternal, kBob,
         Rec(Kind::Donation, "Bob", "91#3#0#11#10", 48, "2026-03-14 09:10:00")},
        {"gift without number", kInternal, kBob,
         Rec(Kind::AddDonation, "Bob", "abc#5", 49, "2026-03-14 09:10:00")},
        {"removal without number", kInternal, kBob,
         Rec(Kind::RemoveRequest, "Bob", "zz", 50, "2026-03-14 09:10:00")},
        {"role without number", kInternal, kDan,
         Rec(Kind::ChangePlayerRole, "x", "9", 51, "2026-03-14 09:10:00")},
        {"cancel without number", kInternal, kBob,
         Rec(Kind::CancelDonation, "Bob", "rare", 52, "2026-03-14 09:10:00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deliver(c.channel, c.sender, c.record);
        Settle();
        // The state is compared after each record and not once at the end, so two wrong changes
        // cannot cancel out and the trace names the record responsible.
        EXPECT_EQ(screen->BubbleCount(), bubbles);
        EXPECT_EQ(player->clubManager.donations.size(), 1u);
        EXPECT_EQ(request->cardsReceived, 0);
        EXPECT_EQ(Of<ClubChatPetition>().size(), 1u);
        EXPECT_EQ(roleChanges, 0);
    }
    EventsManager::OnChangePlayerRole.Remove(this, "role");

    // A member's message shows the member list's name and role, whatever the record says.
    Deliver(kClubChannel, kBob,
            Rec(Kind::Message, "Ann", "I am the president", 60, "2026-03-14 09:20:00", Roles::President));
    // A second message from Bob under his true name and role supplies the role label that the
    // forged one is compared with. It is dated a minute later, so messages[0] stays the forged
    // one.
    Deliver(kClubChannel, kBob, Rec(Kind::Message, "Bob", "plain", 61, "2026-03-14 09:21:00", Roles::Member));
    auto messages = Of<ClubChatMessage>();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->labPlayer->text(), "Bob");
    EXPECT_EQ(messages[0]->labRole->text(), messages[1]->labRole->text());
}

// Runs once with the service's code 0 and once with 1. The lists are cleared for each round, so
// index 0 and the counts refer to the current acceptance alone.
TEST_F(PanelSocialClubTest, AcceptingPostsOnceAndAnnouncesOnlyOnItsOwnCodeZero) {
    for (int code : {0, 1}) {
        SCOPED_TRACE(code);
        sent.clear();
        privates.clear();
        posts.clear();
        removedRequests.clear();
        // Each round uses its own request id, 3 or 4, and its own record id, 70 or 71, so the
        // second request is not mistaken for a repeat of the first.
        Deliver(kInternal, 50,
                Rec(Kind::PlayerWantsJoin, "Cid", std::to_string(3 + code), 70 + code, "2026-03-14 09:00:00",
                    Roles::None));
        ClubChatPetition* bubble = Of<ClubChatPetition>().back();
        bubble->Accept();
        ASSERT_EQ(Posts("joinClub.php"), 1);
        // The player to admit is the record's sender, 50; the number in the record's message is
        // the request's id, which turns up below in removedRequests.
        EXPECT_EQ(posts[0].body["idplayers"], 50);
        EXPECT_EQ(posts[0].body["idclubs"], kClub);
        posts[0].answer("{\"code\":" + std::to_string(code) + ",\"message\":\"\"}");
        // The stored request is removed after either code. Only the announcements depend on the
        // service having accepted the player.
        EXPECT_EQ(removedRequests, std::vector<int32_t>{3 + code});
        if (code == 0) {
            // On code 0 the player gets a private text, and the club gets the acceptance under
            // Cid's nickname followed by a record of type 1, in that order.
            EXPECT_EQ(privates, std::vector<std::string>{"50#7#7"});
            ASSERT_EQ(sent.size(), 2u);
            EXPECT_EQ(sent[0].Json()["type"], 2);
            EXPECT_EQ(sent[0].Json()["nickname"], "Cid");
            EXPECT_EQ(sent[1].Json()["type"], 1);
        } else {
            EXPECT_TRUE(privates.empty());
            EXPECT_TRUE(sent.empty());
        }
    }
}

// Eve's stored request has order number 100, above the delivered ids 5 and 6, but is dated the day
// before. It has to come first, so the date decides. Loading the stored requests twice must still
// leave one bubble for each request.
TEST_F(PanelSocialClubTest, StoredRequestsGoByDateAndARecordRequestIsNotShownTwice) {
    Deliver(kClubChannel, kBob, Rec(Kind::Message, "Bob", "hi", 5, "2026-03-14 09:00:00"));
    Deliver(kInternal, 50, Rec(Kind::PlayerWantsJoin, "Cid", "3", 6, "2026-03-14 09:10:00", Roles::None));
    RequestChatRequest stored;
    stored.id = 2;
    stored.idplayer = 51;
    stored.nickname = "Eve";
    stored.dateChat = "2026-03-13 12:00:00";
    stored.orderchat = "100";
    player->clubManager.requests.push_back(stored);
    screen->AddRequestMessages();
    screen->AddRequestMessages();
    auto petitions = Of<ClubChatPetition>();
    ASSERT_EQ(petitions.size(), 2u);
    EXPECT_EQ(screen->Bubbles().front(), petitions[0]);
    EXPECT_EQ(petitions[0]->nick, "Eve");
}

TEST_F(PanelSocialClubTest, ACardRequestWaitsItsHoursAndEndingTheWaitCostsGems) {
    screen->AddPetitionCard(kCommonCard);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].internal);
    EXPECT_EQ(sent[0].Json()["type"], 10);
    // An outgoing request starts with the card, since it has no chat id yet; the form BobAsks
    // delivers has that id in front. Here: card 3, a zero, no cards received, at most 10.
    EXPECT_EQ(sent[0].Json()["message"], "3#0#0#10");
    // The wait is kept as a time and as text, and both have to say 18:00, 8 hours after 10:00. The
    // rare wait stays empty because each rarity has its own.
    EXPECT_EQ(player->donationCommonDate, kNow + 8h);
    EXPECT_EQ(player->donation_common, "2026-03-14 18:00:00");
    EXPECT_EQ(player->donation_rare, "");

    PanelRequestCard* panel = screen->panelRequestCard.get();
    panel->Show(0.0f);
    Frame();
    // rfind with position 0 can only match at the very start, so this checks that the label begins
    // with the translated text, whatever remaining time follows it.
    EXPECT_EQ(panel->labTimeNextDonation->text().rfind(
                  EasyLocalizationDataBase::Instance()->GetTextValue("DonationsNextAvailable"), 0),
              0u);
    // One second past the end of the wait, the next frame has to replace the countdown with the
    // request text.
    version()->currentTime = kNow + 8h + 1s;
    Frame();
    EXPECT_EQ(panel->labTimeNextDonation->text(),
              EasyLocalizationDataBase::Instance()->GetTextValue("ClubCardRequest"));

    // No gems for a price of 1: red, and paying only tells so.
    version()->currentTime = kNow;
    player->pGems(0);
    PanelCancelWaitDonation* popup = panel->panelCancelWaitDonation.get();
    popup->ShowCancel(1, 5min, Structs::CardRarity::Common);
    EXPECT_EQ(popup->labGems->color(), engine::Color::FromBytes(230, 40, 40));
    // The request sent at the start of the test is cleared, so that an empty list here means the
    // refused payment sent nothing.
    sent.clear();
    popup->ButtonCancelWait();
    EXPECT_EQ(notices, std::vector<std::string>{"ShopNoGems"});
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(player->donationCommonDate, kNow + 8h);

    // With the gems the wait ends and the pending request is withdrawn on every member's chat.
    player->pGems(3);
    // The pop-up still holds the price of 1 it was shown with, so 3 gems become 2. The withdrawal
    // goes out as type 11 with "0" for the common rarity, and the wait is set to the current time,
    // which ends it at once.
    popup->ButtonCancelWait();
    EXPECT_EQ(player->pGems(), 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json()["type"], 11);
    EXPECT_EQ(sent[0].Json()["message"], "0");
    EXPECT_EQ(player->donationCommonDate, kNow);
}

// Sender and rarity both have to match. Dan's "0" has the right rarity but the wrong member, Bob's
// "1" the right member but another rarity; only Bob's "0" takes the request away. The nickname is
// left empty, so the member is known by the sender's id.
TEST_F(PanelSocialClubTest, EndingAWaitWithdrawsThatMembersRequestOfThatRarity) {
    BobAsks();
    ASSERT_EQ(Of<ClubChatDonation>().size(), 1u);
    Deliver(kInternal, kDan, Rec(Kind::CancelDonation, "", "0", 31, "2026-03-14 09:10:00"));
    EXPECT_EQ(Of<ClubChatDonation>().size(), 1u);
    Deliver(kInternal, kBob, Rec(Kind::CancelDonation, "", "1", 32, "2026-03-14 09:10:00"));
    EXPECT_EQ(Of<ClubChatDonation>().size(), 1u);
    Deliver(kInternal, kBob, Rec(Kind::CancelDonation, "", "0", 33, "2026-03-14 09:10:00"));
    EXPECT_TRUE(Of<ClubChatDonation>().empty());
    EXPECT_TRUE(player->clubManager.donations.empty());
    EXPECT_EQ(Posts("cancelDonation.php"), 1);
}

// A press released early is a tap and gives one card; a longer one gives cards while it lasts. The
// gift takes effect here at once, on the coins, the cards and the bubble, although no test code
// answers the post.
TEST_F(PanelSocialClubTest, ATapGivesOneAndAHoldOneAtPointEightThenEveryPointThree) {
    ClubChatDonation* request = BobAsks();
    ASSERT_NE(request, nullptr);
    ASSERT_TRUE(request->canDonate);
    const int32_t coins = player->coins;

    request->PressDonate();
    Frame(0.1);
    request->ReleaseDonate();
    ASSERT_EQ(Posts("addDonation.php"), 1);
    EXPECT_EQ(posts.back().body["amount"], 1);
    EXPECT_EQ(posts.back().body["idplayers"], kMe);
    EXPECT_EQ(request->cardsReceived, 1);
    EXPECT_EQ(player->coins, coins + 5);
    EXPECT_EQ(player->amount_donated, 1);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(kCommonCard).amountCards, 4);

    // Held 1.4 s: one at 0.8, 1.1 and 1.4, posted together on release (the donor may give 4 in all).
    sent.clear();
    request->PressDonate();
    // Fourteen frames of 0.1 s make 1.4 s, which reaches the third gift just at the end; a shorter
    // hold would give two or fewer.
    for (int i = 0; i < 14; ++i) Frame(0.1);
    request->ReleaseDonate();
    ASSERT_EQ(Posts("addDonation.php"), 2);
    EXPECT_EQ(posts.back().body["amount"], 3);
    // The club hears of each card in a record of its own, while the service gets one post with the
    // sum. That fits the receiving side, where a gift record counts as one card.
    EXPECT_EQ(sent.size(), 3u);
    // One from the tap and three from the hold make 4, the limit set in SetUp. That limit ends the
    // giving here, not a lack of cards: one of the five is still left.
    EXPECT_EQ(request->amountDonated, 4);
    EXPECT_FALSE(request->canDonate);
    EXPECT_TRUE(request->donateMaxCards);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(kCommonCard).amountCards, 1);

    // The donor's own records coming back are counted once.
    for (size_t i = 0; i < sent.size(); ++i)
        Deliver(kInternal, kMe,
                Rec(Kind::AddDonation, "Ann", sent[i].Json()["message"], 80 + static_cast<int>(i),
                    "2026-03-14 09:20:00"));
    // The count stays at 1 + 3 = 4 and does not become 7. The cards were added when given, so a
    // gift record from the own id must not add them again.
    EXPECT_EQ(request->cardsReceived, 4);

    // After the most allowed, a press tells so and gives nothing.
    request->PressDonate();
    request->ReleaseDonate();
    EXPECT_EQ(notices, std::vector<std::string>{"DonationsMaxCards"});
    EXPECT_EQ(Posts("addDonation.php"), 2);
}

// The drag comes at 0.5 s, before the first gift at 0.8 s. The press then goes on to 1.0 s, so
// this shows both that the hold no longer gives and that the release is not taken for a tap.
TEST_F(PanelSocialClubTest, DraggingTheChatEarlyInAPressCancelsTheGift) {
    ClubChatDonation* request = BobAsks();
    ASSERT_NE(request, nullptr);
    request->PressDonate();
    Frame(0.5);
    screen->scrollChat->onDragStarted.Raise();
    Frame(0.5);
    request->ReleaseDonate();
    EXPECT_EQ(Posts("addDonation.php"), 0);
    EXPECT_EQ(request->cardsReceived, 0);
}

TEST_F(PanelSocialClubTest, ReceivedNeverExceedsTheMaximumAndAnExpiredRequestGoesNextFrame) {
    ClubChatDonation* request = BobAsks(40, 4);
    ASSERT_NE(request, nullptr);
    // A gift record counts one card whatever amount it names, and never beyond the maximum.
    Deliver(kInternal, kDan, Rec(Kind::AddDonation, "Dan", "40#9", 31, "2026-03-14 09:10:00"));
    EXPECT_EQ(request->cardsReceived, 1);
    for (int i = 0; i < 5; ++i)
        Deliver(kInternal, kDan, Rec(Kind::AddDonation, "Dan", "40#9", 32 + i, "2026-03-14 09:10:00"));
    // One gift and five more make six records for a maximum of 4. The bubble and the stored
    // request both have to stop at 4, or a later replay would start from a different count.
    EXPECT_EQ(request->cardsReceived, 4);
    EXPECT_EQ(player->clubManager.donations.front().cardsreceived, 4);
    Frames(10, 0.05);
    // Full: Bob's own device closes it; here the bubble only goes.
    EXPECT_TRUE(Of<ClubChatDonation>().empty());

    // A fresh record id, 50, keeps this request apart from the gift records 31 to 36 used above.
    ClubChatDonation* other = BobAsks(41, 10, 50);
    ASSERT_NE(other, nullptr);
    // The end comes from the request's own date, not from its arrival: 09:00 plus 8 hours is
    // 17:00. The clock is then set to exactly that time, so reaching the end already counts as
    // expired.
    EXPECT_EQ(other->finishTime, std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 17h);
    version()->currentTime = other->finishTime;
    posts.clear();
    Frame();
    EXPECT_TRUE(Of<ClubChatDonation>().empty());
    ASSERT_EQ(Posts("cancelDonation.php"), 1);
    EXPECT_EQ(posts[0].body["idchat"], 41);
}

// cardsreceived is the service's count and cardscompleted the part already credited; a replay adds
// the difference. The open request gives 3 - 1 = 2. The full one is first lowered from 12 to its
// maximum of 10, and 10 - 10 = 0. Five owned cards thus become 7.
TEST_F(PanelSocialClubTest, TheAskersCardsComeFromTheServicesCountAfterAReplay) {
    RequestChatDonation own;
    own.id = 60;
    own.idplayer = kMe;
    own.nickname = "Ann";
    own.idcards = kCommonCard;
    own.cardsreceived = 3;
    own.cardsmax = 10;
    own.cardscompleted = 1;
    own.dateChat = "2026-03-14 09:00:00";
    own.orderchat = "12";
    RequestChatDonation full = own;
    full.id = 61;
    full.cardsreceived = 12;
    full.cardscompleted = 10;
    player->clubManager.donations = {own, full};
    screen->AddDonationMessages();
    // 2 from the open request, 0 from the full one (its received lowered to its maximum).
    EXPECT_EQ(player->cardsManager.GetCardPlayer(kCommonCard).amountCards, 7);
    ASSERT_EQ(Posts("updateDonationCompleted.php"), 1);
    EXPECT_EQ(posts[0].body["idchat"], 60);
    EXPECT_EQ(posts[0].body["amount"], 2);
    // The full request is the asker's own, so this device closes it at the service, and only the
    // open request keeps a bubble.
    EXPECT_EQ(Posts("cancelDonation.php"), 1);
    ASSERT_EQ(Of<ClubChatDonation>().size(), 1u);
    ClubChatDonation* bubble = Of<ClubChatDonation>()[0];
    EXPECT_FALSE(bubble->canDonate);
    EXPECT_EQ(bubble->backBubble->color(), engine::Color::FromBytes(0x72, 0xD4, 0x3B));
    // A peer's gift to the own request credits nothing by itself.
    Deliver(kInternal, kBob, Rec(Kind::AddDonation, "Bob", "60#1", 20, "2026-03-14 09:10:00"));
    EXPECT_EQ(player->cardsManager.GetCardPlayer(kCommonCard).amountCards, 7);
    // A second replay with nothing new credits nothing more.
    posts.clear();
    screen->AddDonationMessages();
    EXPECT_EQ(Posts("updateDonationCompleted.php"), 0);
}

TEST_F(PanelSocialClubTest, APeersGiftToTheOwnRequestCreditsTheServicesCountAMomentLater) {
    RequestChatDonation own;
    own.id = 60;
    own.idplayer = kMe;
    own.nickname = "Ann";
    own.idcards = kCommonCard;
    own.cardsmax = 10;
    own.dateChat = "2026-03-14 09:00:00";
    own.orderchat = "12";
    player->clubManager.donations = {own};
    screen->AddDonationMessages();
    ASSERT_EQ(Of<ClubChatDonation>().size(), 1u);
    // The service has counted 3 by the time the club's requests are fetched again, whatever the records say.
    int fetches = 0;
    // Stands in for the service's answer: it replaces the stored request with one that has 3
    // received and none completed, and counts how often it is asked.
    ClubManager::hooks.getDonations = [&] {
        ++fetches;
        RequestChatDonation stored = own;
        stored.cardsreceived = 3;
        player->clubManager.donations = {stored};
    };
    for (int i = 0; i < 3; ++i)
        Deliver(kInternal, kBob, Rec(Kind::AddDonation, "Bob", "60#1", 20 + i, "2026-03-14 09:10:00"));
    // The bubble shows the three gifts at once, but the owned cards stay at 5 until the service's
    // count has been fetched.
    EXPECT_EQ(Of<ClubChatDonation>()[0]->cardsReceived, 3);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(kCommonCard).amountCards, 5);
    Frames(40, 0.05);
    // Three gifts close together share one fetch. The credit is then 3 - 0 = 3 in a single post,
    // and 5 cards become 8; crediting per record as well would count the same gifts twice.
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(kCommonCard).amountCards, 8);
    ASSERT_EQ(Posts("updateDonationCompleted.php"), 1);
    EXPECT_EQ(posts.back().body["amount"], 3);
}

// In a role record the nickname field carries the id of the player concerned and the message the
// number of the new role, here 3 for Honorary. The sender, Dan, is a member, unlike in the
// outsider case above.
TEST_F(PanelSocialClubTest, AMembersRoleRecordChangesTheRankShown) {
    std::vector<std::pair<int32_t, Roles>> changes;
    EventsManager::OnChangePlayerRole.Add(this, "role", [&](int32_t id, Roles r) {
        changes.push_back({id, r});
    });
    Deliver(kInternal, kDan,
            Rec(Kind::ChangePlayerRole, std::to_string(kMe), "3", 60, "2026-03-14 09:10:00"));
    Settle();
    EventsManager::OnChangePlayerRole.Remove(this, "role");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, kMe);
    EXPECT_EQ(changes[0].second, Roles::Honorary);
    // When the id is the own player's, the stored role has to follow too, not only the event for
    // the listeners.
    EXPECT_EQ(player->currentClubRole(), Roles::Honorary);
}

TEST_F(PanelSocialClubTest, SubscribersBeforeTheMemberIdsAreKnownCountEachOnceAndAddNoMember) {
    // The club as the profile brings it at login: the service's count, no member ids yet.
    ClubManager& clubs = player->clubManager;
    clubs.club.members = 4;
    clubs.playersID.clear();
    clubs.listPlayers.clear();
    std::set<std::string> online;
    // Counts distinct ids, so Bob's second subscription leaves the number at 2. The hook refers to
    // a local set and is put back in TearDown.
    PanelSocialClub::hooks.onlineUsers = [&](const std::string&) {
        return static_cast<int32_t>(online.size());
    };
    for (int32_t id : {kMe, kBob, kBob}) {
        online.insert(std::to_string(id));
        EventsManager::CastSubscribeUserChannel(kClubChannel, std::to_string(id));
    }
    // A subscriber who is not in the still empty member list must neither raise the service's
    // count of 4 nor be entered as a member.
    EXPECT_EQ(clubs.club.members, 4);
    EXPECT_TRUE(clubs.playersID.empty());
    ASSERT_TRUE(screen->labClubOnlineUsers);
    // The space in front is part of the search, so a longer number such as 12/4 would not pass for
    // 2/4.
    EXPECT_NE(screen->labClubOnlineUsers->text().find(" 2/4"), std::string::npos)
        << screen->labClubOnlineUsers->text();
}

TEST_F(PanelSocialClubTest, GoldenImage) {
    Deliver(kClubChannel, kBob,
            Rec(Kind::Message, "Bob", "Who is up for a match?", 5, "2026-03-14 09:00:00"));
    // The own message carries colour markup as typed text, so the picture also covers how such
    // text is drawn in a bubble.
    Deliver(kClubChannel, kMe, Rec(Kind::Message, "Ann", "[FF0000]Me![-]", 6, "2026-03-14 09:01:00"));
    Deliver(kClubChannel, kDan, Rec(Kind::PlayerJoined, "Dan", "", 7, "2026-03-14 09:02:00"));
    Deliver(kInternal, 50, Rec(Kind::PlayerWantsJoin, "Cid", "3", 8, "2026-03-14 09:03:00", Roles::None));
    BobAsks(40, 10, 9);
    Deliver(kInternal, kDan, Rec(Kind::AddDonation, "Dan", "40#1", 10, "2026-03-14 09:05:00"));
    Settle();
    // One more second of frames after Settle, so the picture is not taken while something is still
    // moving.
    Frames(20, 0.05);
    testing_support::ExpectScreenMatchesGolden(
        *engine, 360, 640, std::string(KICKVALE_TEST_DIR) + "/social/golden/club_chat.png");
}

}  // namespace
