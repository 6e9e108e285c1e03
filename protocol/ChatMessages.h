// The messages between the chat service and its clients. They travel in the room service's frames (a
// 4-byte little-endian length, one message-type byte, the fields in the WireFormat encoding) on the same
// port; their type numbers (100 and up) are their own, so the service tells a chat connection from a room
// connection by its first frame.
//
// A client connects with the chat application id and its user id; then it subscribes and unsubscribes
// public channels, publishes texts on them, sends private messages to user ids, sets its online status and
// keeps a friend list whose members' status changes it hears of. The service stamps every text with the
// user id of the connection that sent it.
//
//   std::string frame =
//   protocol::EncodeChatFrame(protocol::ChatClientMessage{protocol::ChatSubscribe{{"GlobalGame"}, 0}});
//   protocol::ChatServiceMessage m;  bool ok = protocol::DecodeChat(body, m);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace protocol {

enum class ChatMessageType : uint8_t {
    // client → service
    ChatConnect = 100,
    Subscribe = 101,
    Unsubscribe = 102,
    Publish = 103,
    SendPrivate = 104,
    SetStatus = 105,
    AddFriends = 106,
    // service → client
    ChatConnected = 160,
    ChatFailed = 161,
    Subscribed = 162,
    Unsubscribed = 163,
    ChannelMessages = 164,
    PrivateMessage = 165,
    StatusUpdate = 166,
    UserSubscribed = 167,
    UserUnsubscribed = 168,
};

// The online status values the game uses.
namespace ChatStatus {
inline constexpr int32_t kOffline = 0;
inline constexpr int32_t kInvisible = 1;
inline constexpr int32_t kOnline = 2;
inline constexpr int32_t kPlaying = 6;
}  // namespace ChatStatus

// Codes of ChatFailed.
namespace ChatErrors {
// The application id is not the one the service serves; the connection is closed.
inline constexpr int32_t kAppIdRefused = 32767;
// A request the connection's state or the channel does not allow.
inline constexpr int32_t kNotAllowed = -3;
}  // namespace ChatErrors

// ---- client → service ----

struct ChatConnectRequest {
    std::string appId;
    std::string appVersion;
    std::string userId;
};
struct ChatSubscribe {
    std::vector<std::string> channels;
    // How many of the channel's kept records to send on subscribing: 0 none, -1 all it keeps.
    int32_t history = 0;
};
struct ChatUnsubscribe {
    std::vector<std::string> channels;
};
struct ChatPublish {
    std::string channel;
    std::string text;
    // The service hands the record to the game's web service before delivering it.
    bool forward = false;
};
struct ChatSendPrivate {
    std::string target;
    std::string text;
};
struct ChatSetStatus {
    int32_t status = 0;
    // False leaves the status message as it was.
    bool hasMessage = false;
    std::string message;
};
struct ChatAddFriends {
    std::vector<std::string> userIds;
};

using ChatClientMessage = std::variant<ChatConnectRequest, ChatSubscribe, ChatUnsubscribe, ChatPublish,
                                       ChatSendPrivate, ChatSetStatus, ChatAddFriends>;

// ---- service → client ----

struct ChatConnectedMessage {
    std::string userId;
};
struct ChatFailedMessage {
    ChatMessageType operation = ChatMessageType::ChatConnect;
    int32_t code = 0;
    std::string message;
};
struct ChatSubscribedMessage {
    std::string channel;
    bool ok = false;
    // The channel's subscribers (user ids) when it publishes them, the new one included.
    std::vector<std::string> subscribers;
};
struct ChatUnsubscribedMessage {
    std::string channel;
};
struct ChatRecord {
    std::string sender;
    std::string text;
    friend bool operator==(const ChatRecord&, const ChatRecord&) = default;
};
// Records of one channel in publishing order: the history on subscribing, or one new record.
struct ChatChannelMessages {
    std::string channel;
    std::vector<ChatRecord> records;
};
struct ChatPrivateMessage {
    std::string sender;
    // The user id it was sent to (the sender hears its own message back, as every member of a pair does).
    std::string target;
    std::string text;
};
struct ChatStatusUpdate {
    std::string userId;
    int32_t status = 0;
    bool hasMessage = false;
    std::string message;
};
struct ChatUserSubscribed {
    std::string channel;
    std::string userId;
};
struct ChatUserUnsubscribed {
    std::string channel;
    std::string userId;
};

using ChatServiceMessage = std::variant<ChatConnectedMessage, ChatFailedMessage, ChatSubscribedMessage,
                                        ChatUnsubscribedMessage, ChatChannelMessages, ChatPrivateMessage,
                                        ChatStatusUpdate, ChatUserSubscribed, ChatUserUnsubscribed>;

[[nodiscard]] ChatMessageType TypeOf(const ChatClientMessage& message);
[[nodiscard]] ChatMessageType TypeOf(const ChatServiceMessage& message);
[[nodiscard]] const char* ChatMessageName(ChatMessageType type);

// Whether a frame body is a chat connect (how the service routes a new connection).
[[nodiscard]] bool IsChatConnect(std::string_view body);

[[nodiscard]] std::string EncodeChatBody(const ChatClientMessage& message);
[[nodiscard]] std::string EncodeChatBody(const ChatServiceMessage& message);
[[nodiscard]] std::string EncodeChatFrame(const ChatClientMessage& message);
[[nodiscard]] std::string EncodeChatFrame(const ChatServiceMessage& message);
// False on an unknown type, a short body, bytes left over or a value out of range; out is then unchanged.
[[nodiscard]] bool DecodeChat(std::string_view body, ChatClientMessage& out);
[[nodiscard]] bool DecodeChat(std::string_view body, ChatServiceMessage& out);

}  // namespace protocol
