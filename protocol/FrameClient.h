// What the room client and the chat client share: a FrameSocket, the connect that sends the first
// request at once, the refusal a service sends before it closes, and the per-frame loop that decodes
// what arrived and hands each message to the client's Handle overloads.
//
//   class ChatClient : public FrameClient<ChatClient, ChatServiceMessage, DecodeChat> { ... };
//   bool Active() const;                                // false once disconnected
//   void Handle(ChatConnectedMessage& m);  ...          // one per message of the variant
//   void Lost(int32_t code, const std::string& reason); // the connection ended
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/FrameSocket.h"

namespace protocol {

template <class Client, class Message, bool (*Decode)(std::string_view, Message&)>
class FrameClient {
  protected:
    explicit FrameClient(uint32_t maxFrameBytes) : socket_(maxFrameBytes) {}

    // A new connection (what the last one still had to say is not heard), its first request queued.
    void Open(const std::string& host, int port, std::chrono::milliseconds timeout, std::string request) {
        ++generation_;
        refusalCode_ = 0;
        refusal_.clear();
        socket_.Connect(host, port, timeout);
        socket_.Send(std::move(request));
    }

    // The service refused the connect; the disconnection that follows carries it.
    void Refused(int32_t code, const std::string& message) {
        refusalCode_ = code;
        refusal_ = message;
    }

    // Main thread, once a frame. unreadable: the reason given when a message cannot be decoded.
    void ServiceFrames(const char* unreadable) {
        Client& self = static_cast<Client&>(*this);
        const uint64_t generation = generation_;
        for (auto& event : socket_.Poll()) {
            // A listener that disconnected, or connected anew, ends what this connection had to say.
            if (!self.Active() || generation != generation_) break;
            switch (event.kind) {
                case platform::FrameSocket::Event::Kind::Connected:
                    break;
                case platform::FrameSocket::Event::Kind::Closed:
                    self.Lost(refusalCode_, refusal_.empty() ? event.data : refusal_);
                    break;
                case platform::FrameSocket::Event::Kind::Frame: {
                    Message message;
                    if (!Decode(event.data, message)) {
                        socket_.Close();
                        self.Lost(0, unreadable);
                        break;
                    }
                    std::visit([&](auto& m) { self.Handle(m); }, message);
                    break;
                }
            }
        }
    }

    platform::FrameSocket socket_;

  private:
    uint64_t generation_ = 0;
    int32_t refusalCode_ = 0;
    std::string refusal_;
};

}  // namespace protocol
