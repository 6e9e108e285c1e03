/*
 * Turns chat messages into frame bodies and back. Each message struct has a Write and a Read that
 * must name the same fields in the same order. Two tables tie the position of a struct in its
 * variant to its type byte, and the codec helpers combine table and field functions to encode or
 * decode a whole message. A new message therefore needs its struct in the variant, a table entry
 * at the same position, a Write and Read pair, and a case in ChatMessageName.
 */
#include "protocol/ChatMessages.h"

#include "protocol/MessageCodec.h"
#include "protocol/WireFormat.h"

namespace protocol {

namespace {

using codec::ReadStrings;
using codec::WriteStrings;

// Accepts a byte only if ChatMessageName knows it: 161 gives "ChatFailed" and passes, 107 gives
// "?" and fails. A name that began with a question mark would be refused here. On such a failure
// out already holds the unknown value.
bool ReadType(ByteReader& r, ChatMessageType& out) {
    uint8_t raw = 0;
    if (!r.UInt8(raw)) return false;
    out = static_cast<ChatMessageType>(raw);
    return ChatMessageName(out)[0] != '?';
}

// Fields go out without names, so their order is the format. Swapping two strings on one side only
// would still decode, but into the wrong fields.
void Write(ByteWriter& w, const ChatConnectRequest& m) {
    w.String(m.appId);
    w.String(m.appVersion);
    w.String(m.userId);
}
bool Read(ByteReader& r, ChatConnectRequest& m) {
    return r.String(m.appId) && r.String(m.appVersion) && r.String(m.userId);
}

void Write(ByteWriter& w, const ChatSubscribe& m) {
    WriteStrings(w, m.channels);
    // Signed, because -1 asks for all kept records.
    w.Int32(m.history);
}
bool Read(ByteReader& r, ChatSubscribe& m) {
    return ReadStrings(r, m.channels) && r.Int32(m.history);
}

void Write(ByteWriter& w, const ChatUnsubscribe& m) {
    WriteStrings(w, m.channels);
}
bool Read(ByteReader& r, ChatUnsubscribe& m) {
    return ReadStrings(r, m.channels);
}

void Write(ByteWriter& w, const ChatPublish& m) {
    w.String(m.channel);
    w.String(m.text);
    w.Bool(m.forward);
}
bool Read(ByteReader& r, ChatPublish& m) {
    return r.String(m.channel) && r.String(m.text) && r.Bool(m.forward);
}

void Write(ByteWriter& w, const ChatSendPrivate& m) {
    w.String(m.target);
    w.String(m.text);
}
bool Read(ByteReader& r, ChatSendPrivate& m) {
    return r.String(m.target) && r.String(m.text);
}

// The message is written even when hasMessage is false, which keeps the layout the same in both
// cases; Read relies on that.
void Write(ByteWriter& w, const ChatSetStatus& m) {
    w.Int32(m.status);
    w.Bool(m.hasMessage);
    w.String(m.message);
}
bool Read(ByteReader& r, ChatSetStatus& m) {
    return r.Int32(m.status) && r.Bool(m.hasMessage) && r.String(m.message);
}

void Write(ByteWriter& w, const ChatAddFriends& m) {
    WriteStrings(w, m.userIds);
}
bool Read(ByteReader& r, ChatAddFriends& m) {
    return ReadStrings(r, m.userIds);
}

void Write(ByteWriter& w, const ChatConnectedMessage& m) {
    w.String(m.userId);
}
bool Read(ByteReader& r, ChatConnectedMessage& m) {
    return r.String(m.userId);
}

// The operation is the type of the request that failed, sent as one byte. Read checks it with
// ReadType, so an unknown operation makes the whole message unreadable.
void Write(ByteWriter& w, const ChatFailedMessage& m) {
    w.UInt8(static_cast<uint8_t>(m.operation));
    w.Int32(m.code);
    w.String(m.message);
}
bool Read(ByteReader& r, ChatFailedMessage& m) {
    return ReadType(r, m.operation) && r.Int32(m.code) && r.String(m.message);
}

// The subscriber list follows even when ok is false, usually empty then, since Read expects it in
// either case.
void Write(ByteWriter& w, const ChatSubscribedMessage& m) {
    w.String(m.channel);
    w.Bool(m.ok);
    WriteStrings(w, m.subscribers);
}
bool Read(ByteReader& r, ChatSubscribedMessage& m) {
    return r.String(m.channel) && r.Bool(m.ok) && ReadStrings(r, m.subscribers);
}

void Write(ByteWriter& w, const ChatUnsubscribedMessage& m) {
    w.String(m.channel);
}
bool Read(ByteReader& r, ChatUnsubscribedMessage& m) {
    return r.String(m.channel);
}

// The record count comes first, then sender and text of each record in list order, which is the
// publishing order the listener sees.
void Write(ByteWriter& w, const ChatChannelMessages& m) {
    w.String(m.channel);
    w.VarUInt(m.records.size());
    for (const ChatRecord& record : m.records) {
        w.String(record.sender);
        w.String(record.text);
    }
}
bool Read(ByteReader& r, ChatChannelMessages& m) {
    uint64_t count = 0;
    // The count comes from the sender, so it is held against the bytes left before the loop
    // starts: a count of 1000 with 20 bytes remaining fails here.
    if (!r.String(m.channel) || !r.VarUInt(count) || count > r.remaining()) return false;
    // Drops what m held before, so that a reused message does not keep old records in front of the
    // new ones.
    m.records.clear();
    for (uint64_t i = 0; i < count; ++i) {
        ChatRecord record;
        if (!r.String(record.sender) || !r.String(record.text)) return false;
        m.records.push_back(std::move(record));
    }
    return true;
}

void Write(ByteWriter& w, const ChatPrivateMessage& m) {
    w.String(m.sender);
    w.String(m.target);
    w.String(m.text);
}
bool Read(ByteReader& r, ChatPrivateMessage& m) {
    return r.String(m.sender) && r.String(m.target) && r.String(m.text);
}

// The same layout as ChatSetStatus with the user id in front.
void Write(ByteWriter& w, const ChatStatusUpdate& m) {
    w.String(m.userId);
    w.Int32(m.status);
    w.Bool(m.hasMessage);
    w.String(m.message);
}
bool Read(ByteReader& r, ChatStatusUpdate& m) {
    return r.String(m.userId) && r.Int32(m.status) && r.Bool(m.hasMessage) && r.String(m.message);
}

void Write(ByteWriter& w, const ChatUserSubscribed& m) {
    w.String(m.channel);
    w.String(m.userId);
}
bool Read(ByteReader& r, ChatUserSubscribed& m) {
    return r.String(m.channel) && r.String(m.userId);
}

void Write(ByteWriter& w, const ChatUserUnsubscribed& m) {
    w.String(m.channel);
    w.String(m.userId);
}
bool Read(ByteReader& r, ChatUserUnsubscribed& m) {
    return r.String(m.channel) && r.String(m.userId);
}

// Must follow the order of the alternatives in ChatClientMessage, because the variant's index
// picks the entry. Index 3 is ChatPublish and gives Publish, 103. A struct inserted in the variant
// alone would shift the type of every later one.
constexpr ChatMessageType kClientTypes[] = {ChatMessageType::ChatConnect, ChatMessageType::Subscribe,
                                            ChatMessageType::Unsubscribe, ChatMessageType::Publish,
                                            ChatMessageType::SendPrivate, ChatMessageType::SetStatus,
                                            ChatMessageType::AddFriends};
// The same rule for ChatServiceMessage: index 4 is ChatChannelMessages and gives ChannelMessages,
// 164.
constexpr ChatMessageType kServiceTypes[] = {
    ChatMessageType::ChatConnected, ChatMessageType::ChatFailed,      ChatMessageType::Subscribed,
    ChatMessageType::Unsubscribed,  ChatMessageType::ChannelMessages, ChatMessageType::PrivateMessage,
    ChatMessageType::StatusUpdate,  ChatMessageType::UserSubscribed,  ChatMessageType::UserUnsubscribed};

// Every message's fields, as the codec writes and reads them.
struct Fields {
    // Overload resolution on the struct's type picks the matching Write or Read above, so one
    // object serves both variants.
    void operator()(ByteWriter& w, const auto& m) const { Write(w, m); }
    bool operator()(ByteReader& r, auto& m) const { return Read(r, m); }
};

}  // namespace

ChatMessageType TypeOf(const ChatClientMessage& message) {
    return kClientTypes[message.index()];
}
ChatMessageType TypeOf(const ChatServiceMessage& message) {
    return kServiceTypes[message.index()];
}

// Has no default case, which lets a compiler warn about an enumerator left out. Any byte may be
// cast to the enum, so unlisted values do get here and fall through to "?", the mark ReadType
// tests for.
const char* ChatMessageName(ChatMessageType type) {
    switch (type) {
        case ChatMessageType::ChatConnect:
            return "ChatConnect";
        case ChatMessageType::Subscribe:
            return "Subscribe";
        case ChatMessageType::Unsubscribe:
            return "Unsubscribe";
        case ChatMessageType::Publish:
            return "Publish";
        case ChatMessageType::SendPrivate:
            return "SendPrivate";
        case ChatMessageType::SetStatus:
            return "SetStatus";
        case ChatMessageType::AddFriends:
            return "AddFriends";
        case ChatMessageType::ChatConnected:
            return "ChatConnected";
        case ChatMessageType::ChatFailed:
            return "ChatFailed";
        case ChatMessageType::Subscribed:
            return "Subscribed";
        case ChatMessageType::Unsubscribed:
            return "Unsubscribed";
        case ChatMessageType::ChannelMessages:
            return "ChannelMessages";
        case ChatMessageType::PrivateMessage:
            return "PrivateMessage";
        case ChatMessageType::StatusUpdate:
            return "StatusUpdate";
        case ChatMessageType::UserSubscribed:
            return "UserSubscribed";
        case ChatMessageType::UserUnsubscribed:
            return "UserUnsubscribed";
    }
    return "?";
}

// Looks at the type byte alone. A true result does not mean that the fields can be read;
// DecodeChat decides that.
bool IsChatConnect(std::string_view body) {
    return !body.empty() &&
           static_cast<uint8_t>(body[0]) == static_cast<uint8_t>(ChatMessageType::ChatConnect);
}

// The type byte and fields without the length prefix, the form that ChatClient gives to its
// socket.
std::string EncodeChatBody(const ChatClientMessage& message) {
    return codec::EncodeVariant(message, kClientTypes, Fields{});
}
std::string EncodeChatBody(const ChatServiceMessage& message) {
    return codec::EncodeVariant(message, kServiceTypes, Fields{});
}
// The body with its length in front, ready for a plain byte stream. Do not pass the result where a
// body is expected, or the length would be taken for the type.
std::string EncodeChatFrame(const ChatClientMessage& message) {
    return codec::Framed(EncodeChatBody(message));
}
std::string EncodeChatFrame(const ChatServiceMessage& message) {
    return codec::Framed(EncodeChatBody(message));
}
// The type of out chooses the table, so a body that starts with 160 is refused here although it is
// a valid service message.
bool DecodeChat(std::string_view body, ChatClientMessage& out) {
    return codec::DecodeVariant(body, out, kClientTypes, Fields{});
}
// FrameClient takes DecodeChat as a template argument; its message type, ChatServiceMessage,
// selects this overload.
bool DecodeChat(std::string_view body, ChatServiceMessage& out) {
    return codec::DecodeVariant(body, out, kServiceTypes, Fields{});
}

}  // namespace protocol
