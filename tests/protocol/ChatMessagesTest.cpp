// Chat messages survive their encoding, and what is not a whole chat message is refused.
#include "protocol/ChatMessages.h"

#include <gtest/gtest.h>

#include "protocol/RoomMessages.h"

namespace {

using namespace protocol;

// Every field of a message back as sent: the body is encoded again and compared, so a field that is
// written but not read (or read into the wrong place) shows.
template <class Variant>
void ExpectRoundTrip(const Variant& message) {
    const std::string body = EncodeChatBody(message);
    Variant back;
    ASSERT_TRUE(DecodeChat(body, back)) << ChatMessageName(TypeOf(message));
    EXPECT_EQ(back.index(), message.index());
    EXPECT_EQ(EncodeChatBody(back), body);
}

TEST(ChatMessages, EveryMessageRoundTrips) {
    const ChatClientMessage clients[] = {
        ChatConnectRequest{"app", "1.0", "42"},
        ChatSubscribe{{"GlobalGame", "Club125"}, 50},
        ChatUnsubscribe{{"C_Internal125"}},
        ChatPublish{"Club125", R"({"id":"0","type":0})", true},
        ChatSendPrivate{"17", "#1#3"},
        ChatSetStatus{2, true, "0f8fad5b-d9cb-469f-a165-70867728950e"},
        ChatAddFriends{{"42", "17"}},
    };
    for (const auto& m : clients) ExpectRoundTrip(m);
    const ChatServiceMessage services[] = {
        ChatConnectedMessage{"42"},
        ChatFailedMessage{ChatMessageType::ChatConnect, ChatErrors::kAppIdRefused, "wrong application"},
        ChatSubscribedMessage{"Club125", true, {"42", "17"}},
        ChatUnsubscribedMessage{"Club125"},
        ChatChannelMessages{"Club125", {{"42", "one"}, {"17", "two"}}},
        ChatPrivateMessage{"42", "17", "#2"},
        ChatStatusUpdate{"17", 6, false, ""},
        ChatUserSubscribed{"Club125", "17"},
        ChatUserUnsubscribed{"Club125", "17"},
    };
    for (const auto& m : services) ExpectRoundTrip(m);

    ChatChannelMessages batch;
    ChatServiceMessage decoded;
    ASSERT_TRUE(
        DecodeChat(EncodeChatBody(ChatServiceMessage{ChatChannelMessages{"Club1", {{"5", "x"}}}}), decoded));
    batch = std::get<ChatChannelMessages>(decoded);
    ASSERT_EQ(batch.records.size(), 1u);
    EXPECT_EQ(batch.records[0], (ChatRecord{"5", "x"}));
}

TEST(ChatMessages, BrokenBodiesAreRefused) {
    const std::string good = EncodeChatBody(ChatClientMessage{ChatPublish{"Club1", "text", true}});
    ChatClientMessage out;
    // Cut short, a byte too many, an unknown type, a boolean that is not 0 or 1, a room message.
    EXPECT_FALSE(DecodeChat(good.substr(0, good.size() - 1), out));
    EXPECT_FALSE(DecodeChat(good + "x", out));
    EXPECT_FALSE(DecodeChat(std::string("\x77") + good.substr(1), out));
    std::string badBool = good;
    badBool.back() = 2;
    EXPECT_FALSE(DecodeChat(badBool, out));
    EXPECT_FALSE(DecodeChat(EncodeBody(ClientMessage{ConnectRequest{"1.0", "Ann", "42"}}), out));
    EXPECT_FALSE(DecodeChat("", out));
    // A list count larger than the bytes left is refused before anything is read.
    EXPECT_FALSE(DecodeChat(std::string("\x65\xff\xff\xff\x0f", 5), out));

    // A chat connect is told from a room connect by its first byte alone.
    EXPECT_TRUE(IsChatConnect(EncodeChatBody(ChatClientMessage{ChatConnectRequest{"a", "1.0", "1"}})));
    EXPECT_FALSE(IsChatConnect(EncodeBody(ClientMessage{ConnectRequest{"1.0", "Ann", "1"}})));
    EXPECT_FALSE(IsChatConnect(""));
}

}  // namespace
