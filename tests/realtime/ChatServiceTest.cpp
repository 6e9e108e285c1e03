// The chat service with the real web service numbering the club records: clients A and B in club 125, C
// in no club; sessions on a manual clock, the web service over HTTP on loopback.
#include "services/realtime/ChatService.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "platform/FrameAssembler.h"
#include "platform/Json.h"
#include "protocol/ChatClient.h"
#include "protocol/ChatMessages.h"
#include "services/realtime/RealtimeServer.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/WebService.h"
#include "tests/support/ManualChat.h"
#include "tests/support/RawRoomClient.h"

namespace {

using namespace protocol;
using testing_support::ManualChat;

constexpr int64_t kClub = 125;
constexpr const char* kKey = "chat-key-for-tests";
constexpr const char* kServiceSender = "900";

// A record as a client sends it: the id "0" and the empty date are left for the web service to
// fill in, and the tests look for the values that replace them.
std::string Record(int type, const std::string& nickname, int role, const std::string& message) {
    platform::Json j;
    j["id"] = "0";
    j["type"] = type;
    j["nickname"] = nickname;
    j["role"] = role;
    j["message"] = message;
    j["dateString"] = "";
    return platform::DumpJson(j);
}

// A text that does not parse is noted as a failure and gives an empty object, since a function
// that returns a value cannot use ASSERT.
platform::Json Parsed(const ChatRecord& record) {
    auto j = platform::ParseJson(record.text);
    EXPECT_TRUE(j.Ok()) << record.text;
    return j.Ok() ? j.Value() : platform::Json::object();
}

// Each test gets its own web service and club, so record numbers start from 1 again. The chat is a
// local of the test body and is gone before the web service it forwards to, which the fixture
// holds.
class ChatServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        webservice::ServiceConfig config;
        config.passphrase = "Kv3nPitch7Q";
        // The chat has to present this same key when it forwards a record; Chat() can be given
        // another one to see it refused.
        config.chatForwardKey = kKey;
        auto started = webservice::EmbeddedServer::Start(config);
        ASSERT_TRUE(started.Ok()) << started.Error();
        web = std::move(started).Value();
        webservice::WebService& service = web->service();
        auto player = [&](const char* nick) {
            auto id = service.store().CreatePlayer(platform::Json{{"nickname", nick}});
            EXPECT_TRUE(id.Ok());
            return id.Ok() ? id.Value() : 0;
        };
        a = player("Ann");
        b = player("Bob");
        c = player("Cid");
        ASSERT_TRUE(service.clubs().CreateClub(kClub, "Lions", 1, 0).Ok());
        // The nickname and role stored here are the ones that records must carry, whatever the
        // sender writes into them.
        ASSERT_TRUE(service.clubs().SetMember(kClub, a, 1, "Ann").Ok());
        ASSERT_TRUE(service.clubs().SetMember(kClub, b, 4, "Bob").Ok());
    }

    // Call this after SetUp has started the web service, because the forward address is built from
    // its base address.
    std::unique_ptr<ManualChat> Chat(const std::string& key = kKey) {
        realtime::ChatConfig config;
        config.serviceSender = kServiceSender;
        config.forwardUrl = web->baseUrl() + "chatRecord.php";
        config.forwardKey = key;
        return std::make_unique<ManualChat>(config);
    }

    // Subscribes and waits for the confirmation.
    static bool Subscribe(ManualChat& chat, ManualChat::Client& client, const std::string& channel,
                          int32_t history = 0) {
        client.Send(ChatSubscribe{{channel}, history});
        bool ok = false;
        // The first confirmation for the channel decides, so a client that subscribes to the same
        // channel again needs Clear() first or the old answer is taken. False means either a
        // refusal or no answer in time.
        const bool answered = chat.WaitUntil([&] {
            for (const auto& m : client.All<ChatSubscribedMessage>()) {
                if (m.channel == channel) {
                    ok = m.ok;
                    return true;
                }
            }
            return false;
        });
        return answered && ok;
    }

    std::unique_ptr<webservice::EmbeddedServer> web;
    int64_t a = 0, b = 0, c = 0;
};

TEST_F(ChatServiceTest, ClubRecordsAreNumberedDatedAndKeptForLateSubscribers) {
    auto chat = Chat();
    auto& ann = chat->Open(std::to_string(a));
    auto& bob = chat->Open(std::to_string(b));
    ASSERT_TRUE(Subscribe(*chat, ann, "Club125", 50));
    ASSERT_TRUE(Subscribe(*chat, bob, "Club125", 50));

    // The nickname and role a member claims give way to the member table's.
    ann.Send(ChatPublish{"Club125", Record(0, "Mallory", 4, "hello"), true});
    ASSERT_TRUE(chat->WaitUntil([&] { return !bob.Records("Club125").empty(); }));
    const ChatRecord first = bob.Records("Club125").front();
    EXPECT_EQ(first.sender, std::to_string(a));
    const platform::Json received = Parsed(first);
    // The id "0" that was sent has become "1", still as text, and the claimed role 4 has become
    // Ann's 1.
    EXPECT_EQ(received["id"], "1");
    EXPECT_EQ(received["nickname"], "Ann");
    EXPECT_EQ(received["role"], 1);
    EXPECT_EQ(received["message"], "hello");
    EXPECT_TRUE(std::regex_match(received["dateString"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    // Keys in the record's own order.
    EXPECT_EQ(first.text.find("{\"id\":"), 0u);

    for (int i = 2; i <= 60; ++i)
        ann.Send(ChatPublish{"Club125", Record(0, "Ann", 1, std::to_string(i)), true});
    // Waiting for all 60 matters: a device that subscribed earlier would get a shorter or older
    // history.
    ASSERT_TRUE(chat->WaitUntil([&] { return bob.Records("Club125").size() == 60; }));

    // A second device of Bob's gets the last 50, oldest first.
    auto& late = chat->Open(std::to_string(b));
    ASSERT_TRUE(Subscribe(*chat, late, "Club125", 50));
    const auto history = late.Records("Club125");
    ASSERT_EQ(history.size(), 50u);
    // Of the ids 1 to 60 the last 50 are 11 to 60, so index 0 holds "11" and index 49 holds "60".
    for (size_t i = 0; i < history.size(); ++i) EXPECT_EQ(Parsed(history[i])["id"], std::to_string(11 + i));
    // The channel publishes its subscribers.
    const auto confirmed = late.All<ChatSubscribedMessage>();
    ASSERT_EQ(confirmed.size(), 1u);
    // Ann, Bob and Bob's second device: the list has an entry for each connection, so Bob's id
    // counts twice. Ann was told of the two that came after her.
    EXPECT_EQ(confirmed[0].subscribers.size(), 3u);
    EXPECT_EQ(ann.All<ChatUserSubscribed>().size(), 2u);

    // Subscribing again is confirmed with the same subscribers, announced to nobody, without history.
    late.Clear();
    // Sent directly and not through Subscribe(), because the test needs the whole answer. After
    // Clear() the one confirmation and the absent records can only belong to this second request.
    late.Send(ChatSubscribe{{"Club125"}, 50});
    const auto again = late.All<ChatSubscribedMessage>();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(again[0].ok);
    EXPECT_EQ(again[0].subscribers, confirmed[0].subscribers);
    EXPECT_TRUE(late.Records("Club125").empty());
    EXPECT_EQ(ann.All<ChatUserSubscribed>().size(), 2u);
}

// Follows one club's internal channel through a member's card request, a stranger's records and
// two malformed ones. Bob is the witness for what gets through, the club store for what was kept,
// and the report for what was dropped.
TEST_F(ChatServiceTest, InternalChannelRequestsAndWhoHearsThem) {
    auto chat = Chat();
    auto& ann = chat->Open(std::to_string(a));
    auto& bob = chat->Open(std::to_string(b));
    auto& cid = chat->Open(std::to_string(c));
    ASSERT_TRUE(Subscribe(*chat, ann, "C_Internal125"));
    ASSERT_TRUE(Subscribe(*chat, bob, "C_Internal125"));
    // C may subscribe to ask to join, but not the club channel.
    ASSERT_TRUE(Subscribe(*chat, cid, "C_Internal125"));
    EXPECT_FALSE(Subscribe(*chat, cid, "Club125"));

    // A card request comes back with its request number first.
    ann.Send(ChatPublish{"C_Internal125", Record(10, "Ann", 1, "4#1#0#10"), true});
    ASSERT_TRUE(chat->WaitUntil([&] { return bob.Records("C_Internal125").size() == 1; }));
    const std::string cardMessage = Parsed(bob.Records("C_Internal125")[0])["message"];
    // The match points into cardMessage, so that text must be a named variable which outlives it.
    // If the number is missing from the front, the match stays empty and the assertion prints the
    // message.
    const std::smatch match = [&] {
        std::smatch m;
        std::regex_match(cardMessage, m, std::regex(R"((\d+)#4#1#0#10)"));
        return m;
    }();
    ASSERT_FALSE(match.empty()) << cardMessage;
    EXPECT_EQ(web->service().clubs().CountOpenCardRequests(kClub), 1);

    // C's forged donation and role change are dropped; its join request is numbered and stored.
    cid.Send(ChatPublish{"C_Internal125", Record(12, "Cid", 1, "1#1"), true});
    cid.Send(ChatPublish{"C_Internal125", Record(9, std::to_string(c), 1, "1"), true});
    cid.Send(ChatPublish{"C_Internal125", Record(4, "President", 1, ""), true});
    ASSERT_TRUE(chat->WaitUntil([&] { return bob.Records("C_Internal125").size() == 2; }));
    // The wait above ends as soon as a second record arrives. Settling before the count is taken
    // again gives a wrongly accepted record the time to show up as a third.
    ASSERT_TRUE(chat->Settle());
    const auto records = bob.Records("C_Internal125");
    ASSERT_EQ(records.size(), 2u);
    const platform::Json join = Parsed(records[1]);
    EXPECT_EQ(join["type"], 4);
    // Cid signed as "President" with role 1; the record carries the stored nickname and role 0, as
    // Cid is no member. Its id is "2" because the two dropped records used up no number.
    EXPECT_EQ(join["nickname"], "Cid");
    EXPECT_EQ(join["role"], 0);
    EXPECT_EQ(join["id"], "2");
    EXPECT_EQ(web->service().clubs().CountOpenJoinRequests(kClub), 1);
    EXPECT_TRUE(chat->Reported("dropped a record of user " + std::to_string(c)));
    // C heard nothing on the internal channel, not even its own request.
    EXPECT_TRUE(cid.Records("C_Internal125").empty());

    // A record on the wrong channel, or one that does not parse, is dropped and reported.
    ann.Send(ChatPublish{"C_Internal125", Record(0, "Ann", 1, "chat here?"), true});
    ann.Send(ChatPublish{"C_Internal125", "{not json", true});
    ASSERT_TRUE(chat->Settle());
    // The count is still 2, so neither record reached Bob. The first was well formed, but type 0
    // belongs on the club channel.
    EXPECT_EQ(bob.Records("C_Internal125").size(), 2u);
    EXPECT_TRUE(chat->Reported("(400)"));
}

TEST_F(ChatServiceTest, PrivateMessagesAndGlobalCommandsComeFromTheirSender) {
    auto chat = Chat();
    auto& ann = chat->Open(std::to_string(a));
    auto& cid = chat->Open(std::to_string(c));
    auto& service = chat->Open(kServiceSender);
    for (auto* client : {&ann, &cid, &service}) ASSERT_TRUE(Subscribe(*chat, *client, "GlobalGame"));

    // The result is checked without waiting: a private message has been delivered by the time Send
    // returns.
    ann.Send(ChatSendPrivate{std::to_string(c), "#2"});
    ASSERT_EQ(cid.All<ChatPrivateMessage>().size(), 1u);
    EXPECT_EQ(cid.All<ChatPrivateMessage>()[0].sender, std::to_string(a));
    cid.Send(ChatSendPrivate{std::to_string(a), "#4#17"});
    const auto toAnn = ann.All<ChatPrivateMessage>();
    // Ann hears her own message back, then Cid's.
    ASSERT_EQ(toAnn.size(), 2u);
    EXPECT_EQ(toAnn[1].sender, std::to_string(c));
    EXPECT_EQ(toAnn[1].text, "#4#17");

    // "#5" and "#6" reach anyone only from the service sender.
    cid.Send(ChatPublish{"GlobalGame", "#6", false});
    cid.Send(ChatSendPrivate{std::to_string(a), "#5#bye"});
    // Both ways are closed to Cid, the global channel and a private message: no record arrives,
    // and Ann's private messages stay at two.
    EXPECT_TRUE(ann.Records("GlobalGame").empty());
    EXPECT_EQ(ann.All<ChatPrivateMessage>().size(), 2u);
    EXPECT_TRUE(chat->Reported("not the service sender"));
    service.Send(ChatPublish{"GlobalGame", "#5#Back at ten", false});
    ASSERT_EQ(ann.Records("GlobalGame").size(), 1u);
    // A global command arrives as it was sent, without the numbering and dating that club records
    // get.
    EXPECT_EQ(ann.Records("GlobalGame")[0], (ChatRecord{kServiceSender, "#5#Back at ten"}));
}

// Presence runs one way: Bob and Cid add Ann and hear of her, while Cid hears nothing before
// adding her.
TEST_F(ChatServiceTest, PresenceReachesThoseWhoListTheUser) {
    auto chat = Chat();
    auto& ann = chat->Open(std::to_string(a));
    auto& bob = chat->Open(std::to_string(b));
    auto& cid = chat->Open(std::to_string(c));
    bob.Send(ChatAddFriends{{std::to_string(a)}});
    ann.Send(ChatSetStatus{2, true, "guid-1"});
    ASSERT_EQ(bob.All<ChatStatusUpdate>().size(), 1u);
    EXPECT_EQ(bob.All<ChatStatusUpdate>()[0].message, "guid-1");
    EXPECT_TRUE(cid.All<ChatStatusUpdate>().empty());
    // A late friend hears the status as it stands, and the offline status when the user goes.
    cid.Send(ChatAddFriends{{std::to_string(a)}});
    ASSERT_EQ(cid.All<ChatStatusUpdate>().size(), 1u);
    EXPECT_EQ(cid.All<ChatStatusUpdate>()[0].status, 2);
    // Nobody sends a status here; losing the connection is enough for Bob to get a second update
    // with status 0.
    chat->Drop(ann);
    ASSERT_EQ(bob.All<ChatStatusUpdate>().size(), 2u);
    EXPECT_EQ(bob.All<ChatStatusUpdate>()[1].status, 0);
}

// Both club channels depend on the web service's answer, so with a wrong key even member Ann
// cannot subscribe.
TEST_F(ChatServiceTest, AWrongForwardKeyOrApplicationIdIsRefused) {
    auto chat = Chat("not-the-key");
    auto& ann = chat->Open(std::to_string(a));
    EXPECT_FALSE(Subscribe(*chat, ann, "Club125"));
    EXPECT_FALSE(Subscribe(*chat, ann, "C_Internal125"));
    EXPECT_TRUE(chat->Reported("(403)"));

    // A raw client has not introduced itself yet, which lets the test send a connect request with
    // an application id of its own. The refusal comes as a message first, and then the connection
    // is closed.
    auto& stranger = chat->OpenRaw();
    stranger.Send(ChatConnectRequest{"another-game", "1.0", "5"});
    ASSERT_EQ(stranger.All<ChatFailedMessage>().size(), 1u);
    EXPECT_EQ(stranger.All<ChatFailedMessage>()[0].code, ChatErrors::kAppIdRefused);
    EXPECT_TRUE(stranger.Closed());
}

// Unlike the tests above, this one uses real sockets and real time, with two ChatClients and two
// raw connections on one server.
TEST(ChatOverSockets, ABadFrameDropsOnlyItsSenderAndRoomsStillWork) {
    realtime::RealtimeConfig config;
    auto started = realtime::RealtimeServer::Start(config);
    ASSERT_TRUE(started.Ok()) << started.Error();
    auto& server = *started.Value();

    struct Listener : ChatClient::Listener {
        bool connected = false;
        std::vector<ChatPrivateMessage> privates;
        void OnConnected() override { connected = true; }
        void OnPrivateMessage(const std::string& s, const std::string& t, const std::string& to) override {
            // The callback gives the text before the receiver, but the message struct has the text
            // last, hence the changed order.
            privates.push_back({s, to, t});
        }
    } annListener, bobListener;
    // The listeners are declared before the clients that point to them, so they are destroyed
    // after them.
    ChatClient ann(&annListener), bob(&bobListener);
    ASSERT_TRUE(ann.Connect(server.host(), server.port(), config.chat.appId, "1.0", "1"));
    ASSERT_TRUE(bob.Connect(server.host(), server.port(), config.chat.appId, "1.0", "2"));
    // Both clients are serviced in each round, since a message from one needs the other to read
    // it. The time limit turns a hang into a failure, and done() is asked once more at the end so
    // that progress in the last round counts.
    auto serviceBoth = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            ann.Service();
            bob.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    ASSERT_TRUE(serviceBoth([&] { return annListener.connected && bobListener.connected; }));

    // A chat connection that sends a frame it cannot read is closed; the others go on.
    testing_support::RawRoomClient bad(server.port());
    // The connect request comes first so that the server takes this for a chat connection; the
    // frame after it is then judged as a chat message.
    ASSERT_TRUE(
        bad.SendRaw(EncodeChatFrame(ChatClientMessage{ChatConnectRequest{config.chat.appId, "1.0", "3"}})));
    // The frame itself is whole and its length is right, so what fails is the reading of its body
    // and not the cutting of the stream.
    ASSERT_TRUE(bad.SendRaw(platform::FrameAssembler::Frame(std::string("\x67garbage"))));
    EXPECT_TRUE(bad.ClosedByPeer());

    ann.SendPrivateMessage("2", "#1#3");
    // That this message arrives shows that both other connections outlived the closed one.
    ASSERT_TRUE(serviceBoth([&] { return !bobListener.privates.empty(); }));
    EXPECT_EQ(bobListener.privates[0].text, "#1#3");
    EXPECT_EQ(bobListener.privates[0].sender, "1");

    // The room service answers on the same port.
    testing_support::RawRoomClient room(server.port());
    EXPECT_TRUE(room.Hello("Ann#1", "1"));
}

}  // namespace
