/*
 * Runs the client's side of a chat session as a small state machine. Connect moves it from
 * Disconnected to Connecting, the service's answer makes it ConnectedAndReady, and Lost brings it
 * back. Requests pass through Send, which encodes them only while the session is ready; they
 * change no local state, as the channel lists follow the service's answers. Those answers reach
 * the Handle overloads, which update the lists first and then tell the listener. channels_ has
 * entries only while the session is ready.
 */
#include "protocol/ChatClient.h"

#include <algorithm>

namespace protocol {

// The listener is kept as a plain pointer and may be null; it must outlive the client or be
// replaced through SetListener.
ChatClient::ChatClient(Listener* listener, uint32_t maxFrameBytes)
    : FrameClient(maxFrameBytes), listener_(listener) {}

bool ChatClient::Connect(const std::string& host, int port, const std::string& appId,
                         const std::string& appVersion, const std::string& userId,
                         std::chrono::milliseconds timeout) {
    if (state_ != State::Disconnected) return false;
    state_ = State::Connecting;
    channels_.clear();
    userId_ = userId;
    // The connect request is handed to Open because Send refuses everything until the service has
    // answered it.
    Open(host, port, timeout,
         EncodeChatBody(ChatClientMessage{ChatConnectRequest{appId, appVersion, userId}}));
    return true;
}

// The state stays as it is until Lost runs, so OnDisconnected is raised in that one place.
void ChatClient::Disconnect() {
    if (state_ == State::Disconnected) return;
    socket_.Close();
}

// True means the message went to the socket, not that the service accepted it.
bool ChatClient::Send(const ChatClientMessage& message) {
    if (state_ != State::ConnectedAndReady) return false;
    socket_.Send(EncodeChatBody(message));
    return true;
}

bool ChatClient::Subscribe(const std::vector<std::string>& channels, int32_t history) {
    return Send(ChatSubscribe{channels, history});
}

bool ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
    return Send(ChatUnsubscribe{channels});
}

bool ChatClient::Publish(const std::string& channel, const std::string& text, bool forward) {
    return Send(ChatPublish{channel, text, forward});
}

bool ChatClient::SendPrivateMessage(const std::string& target, const std::string& text) {
    return Send(ChatSendPrivate{target, text});
}

bool ChatClient::SetOnlineStatus(int32_t status) {
    return Send(ChatSetStatus{status, false, {}});
}

// An empty message is still sent with hasMessage true, unlike the overload above, which leaves the
// message alone.
bool ChatClient::SetOnlineStatus(int32_t status, const std::string& message) {
    return Send(ChatSetStatus{status, true, message});
}

bool ChatClient::AddFriends(const std::vector<std::string>& userIds) {
    return Send(ChatAddFriends{userIds});
}

// Null means not subscribed; an empty list means subscribed with no known subscribers. The pointer
// dies when the channel is erased, so don't keep it across Service.
const std::vector<std::string>* ChatClient::Subscribers(const std::string& channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? nullptr : &it->second;
}

void ChatClient::Service() {
    ServiceFrames("the chat service sent a message this client cannot read");
}

// The state changes before the listener is told, so OnDisconnected may call Connect at once. A
// repeated call does nothing.
void ChatClient::Lost(int32_t code, const std::string& reason) {
    if (state_ == State::Disconnected) return;
    state_ = State::Disconnected;
    channels_.clear();
    if (listener_) listener_->OnDisconnected(code, reason);
}

void ChatClient::Handle(ChatConnectedMessage& m) {
    if (state_ != State::Connecting) return;
    userId_ = m.userId;
    // Set before OnConnected, so that the listener's first Subscribe passes the check in Send.
    state_ = State::ConnectedAndReady;
    if (listener_) listener_->OnConnected();
}

void ChatClient::Handle(ChatFailedMessage& m) {
    // The service closes the connection next.
    if (m.operation == ChatMessageType::ChatConnect) Refused(m.code, m.message);
    // Refused requests other than the connect change nothing here.
}

void ChatClient::Handle(ChatSubscribedMessage& m) {
    if (state_ != State::ConnectedAndReady) return;
    if (m.ok) channels_[m.channel] = std::move(m.subscribers);
    if (listener_) listener_->OnSubscribed(m.channel, m.ok);
}

void ChatClient::Handle(ChatUnsubscribedMessage& m) {
    if (state_ != State::ConnectedAndReady) return;
    channels_.erase(m.channel);
    if (listener_) listener_->OnUnsubscribed(m.channel);
}

void ChatClient::Handle(ChatChannelMessages& m) {
    // Records of a channel without an entry are dropped, so the Subscribed answer has to come
    // before the channel's history.
    if (state_ != State::ConnectedAndReady || !channels_.contains(m.channel)) return;
    if (listener_) listener_->OnGetMessages(m.channel, m.records);
}

void ChatClient::Handle(ChatPrivateMessage& m) {
    if (state_ != State::ConnectedAndReady) return;
    // The listener takes the text before the target, while the message holds the target first; all
    // three are strings, so a swap would compile.
    if (listener_) listener_->OnPrivateMessage(m.sender, m.text, m.target);
}

void ChatClient::Handle(ChatStatusUpdate& m) {
    if (state_ != State::ConnectedAndReady) return;
    if (listener_) listener_->OnStatusUpdate(m.userId, m.status, m.hasMessage, m.message);
}

void ChatClient::Handle(ChatUserSubscribed& m) {
    auto it = channels_.find(m.channel);
    if (state_ != State::ConnectedAndReady || it == channels_.end()) return;
    if (std::find(it->second.begin(), it->second.end(), m.userId) == it->second.end())
        it->second.push_back(m.userId);
    if (listener_) listener_->OnUserSubscribed(m.channel, m.userId);
}

void ChatClient::Handle(ChatUserUnsubscribed& m) {
    auto it = channels_.find(m.channel);
    if (state_ != State::ConnectedAndReady || it == channels_.end()) return;
    auto& list = it->second;
    // One user may be subscribed from two devices; one entry goes per unsubscription.
    if (auto at = std::find(list.begin(), list.end(), m.userId); at != list.end()) list.erase(at);
    if (listener_) listener_->OnUserUnsubscribed(m.channel, m.userId);
}

}  // namespace protocol
