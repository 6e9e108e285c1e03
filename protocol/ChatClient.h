// The client of the chat service: connects with the chat application id and a user id, subscribes public
// channels, publishes on them, sends private messages, sets its online status and keeps a friend list
// whose status changes it hears of. The connection runs on a FrameSocket's worker thread; Service(),
// called once a frame on the main thread, takes what arrived, keeps the subscriber lists of the channels
// up to date and tells the listener. Requests made before the connection is ready are refused (false)
// and send nothing.
//
//   protocol::ChatClient client(&listener);
//   client.Connect("127.0.0.1", port, appId, "1.0", "42");
//   ... each frame: client.Service();   // listener.OnConnected() -> client.Subscribe({"GlobalGame"}, 0)
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/FrameSocket.h"
#include "protocol/ChatMessages.h"
#include "protocol/FrameClient.h"

namespace protocol {

class ChatClient : public FrameClient<ChatClient, ChatServiceMessage, DecodeChat> {
  public:
    enum class State {
        Disconnected,
        // The socket is coming up or the service has not answered the connect yet.
        Connecting,
        ConnectedAndReady,
    };

    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void OnConnected() {}
        // The connection ended: code is the service's refusal (a wrong application id) or 0.
        virtual void OnDisconnected(int32_t /*code*/, const std::string& /*reason*/) {}
        // Records of one channel in publishing order (the history of a fresh subscription, or new ones).
        virtual void OnGetMessages(const std::string& /*channel*/,
                                   const std::vector<ChatRecord>& /*records*/) {}
        virtual void OnPrivateMessage(const std::string& /*sender*/, const std::string& /*text*/,
                                      const std::string& /*target*/) {}
        virtual void OnSubscribed(const std::string& /*channel*/, bool /*ok*/) {}
        virtual void OnUnsubscribed(const std::string& /*channel*/) {}
        virtual void OnStatusUpdate(const std::string& /*userId*/, int32_t /*status*/, bool /*hasMessage*/,
                                    const std::string& /*message*/) {}
        virtual void OnUserSubscribed(const std::string& /*channel*/, const std::string& /*userId*/) {}
        virtual void OnUserUnsubscribed(const std::string& /*channel*/, const std::string& /*userId*/) {}
    };

    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};

    explicit ChatClient(Listener* listener = nullptr,
                        uint32_t maxFrameBytes = platform::FrameAssembler::kDefaultMaxFrameBytes);
    void SetListener(Listener* listener) { listener_ = listener; }

    // Only while disconnected. OnConnected or OnDisconnected follows.
    bool Connect(const std::string& host, int port, const std::string& appId, const std::string& appVersion,
                 const std::string& userId, std::chrono::milliseconds timeout = kDefaultConnectTimeout);
    // Ends the connection; OnDisconnected follows at the next Service.
    void Disconnect();

    // history: how many kept records to receive on subscribing (0 none, -1 all).
    bool Subscribe(const std::vector<std::string>& channels, int32_t history);
    bool Unsubscribe(const std::vector<std::string>& channels);
    bool Publish(const std::string& channel, const std::string& text, bool forward);
    bool SendPrivateMessage(const std::string& target, const std::string& text);
    bool SetOnlineStatus(int32_t status);
    bool SetOnlineStatus(int32_t status, const std::string& message);
    bool AddFriends(const std::vector<std::string>& userIds);

    // Main thread, once a frame: delivers what arrived since the last call.
    void Service();

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool CanChat() const { return state_ == State::ConnectedAndReady; }
    [[nodiscard]] const std::string& userId() const { return userId_; }
    // The subscribed channels and, for those that publish them, their subscribers (own id included).
    [[nodiscard]] bool IsSubscribed(const std::string& channel) const { return channels_.contains(channel); }
    [[nodiscard]] const std::vector<std::string>* Subscribers(const std::string& channel) const;

  private:
    friend class FrameClient<ChatClient, ChatServiceMessage, DecodeChat>;
    [[nodiscard]] bool Active() const { return state_ != State::Disconnected; }
    bool Send(const ChatClientMessage& message);
    void Handle(ChatConnectedMessage& m);
    void Handle(ChatFailedMessage& m);
    void Handle(ChatSubscribedMessage& m);
    void Handle(ChatUnsubscribedMessage& m);
    void Handle(ChatChannelMessages& m);
    void Handle(ChatPrivateMessage& m);
    void Handle(ChatStatusUpdate& m);
    void Handle(ChatUserSubscribed& m);
    void Handle(ChatUserUnsubscribed& m);
    void Lost(int32_t code, const std::string& reason);

    Listener* listener_;
    State state_ = State::Disconnected;
    std::string userId_;
    std::map<std::string, std::vector<std::string>> channels_;
};

}  // namespace protocol
