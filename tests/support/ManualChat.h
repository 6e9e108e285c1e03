// The chat service's rules on a manual clock, without client sockets: sessions are opened and speak by
// hand and everything the service sends each of them is kept. Its forwarder is real (club records go to
// whatever web service the config names), so a test that waits for one advances the clock until it is
// in, bounded by the hang guard. Header-only.
//
//   testing_support::ManualChat chat(config);
//   auto& ann = chat.Open("41");
//   ann.Send(protocol::ChatSubscribe{{"Club125"}, 50});
//   ASSERT_TRUE(chat.WaitUntil([&] { return !ann.All<protocol::ChatSubscribedMessage>().empty(); }));
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "protocol/ChatMessages.h"
#include "services/realtime/ChatService.h"
#include "tests/support/HangGuard.h"
#include "tests/support/ManualService.h"

namespace testing_support {

class ManualChat
    : public ManualService<realtime::ChatService, protocol::ChatClientMessage, protocol::ChatServiceMessage> {
  public:
    class Client : public Session {
      public:
        Client(ManualChat& owner, SessionId id) : Session(owner, id), chat_(owner) {}
        // Every record received on the channel, in order.
        [[nodiscard]] std::vector<protocol::ChatRecord> Records(const std::string& channel) const {
            std::vector<protocol::ChatRecord> out;
            for (const auto& batch : All<protocol::ChatChannelMessages>()) {
                if (batch.channel == channel)
                    out.insert(out.end(), batch.records.begin(), batch.records.end());
            }
            return out;
        }
        [[nodiscard]] bool Closed() const { return chat_.closed_.contains(id()); }

      private:
        ManualChat& chat_;
    };

    explicit ManualChat(realtime::ChatConfig config) {
        appId_ = config.appId;
        service_ = std::make_unique<realtime::ChatService>(
            std::move(config), *this, realtime::ChatService::HttpForwarder(), Reporter());
    }
    ~ManualChat() override { service_.reset(); }

    // A new session, connected with the application id and that user id; its greeting is cleared.
    Client& Open(const std::string& userId) {
        Client& c = OpenRaw();
        c.Send(protocol::ChatConnectRequest{appId_, "1.0", userId});
        c.Clear();
        return c;
    }
    Client& OpenRaw() {
        clients_.push_back(std::make_unique<Client>(*this, OpenSession()));
        return *clients_.back();
    }
    void Drop(Client& client) { service_->OnClosed(client.id()); }

    // Moves the clock on while the web service answers, until the condition holds (false at the hang guard).
    bool WaitUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Advance(2);
        }
        return true;
    }
    // Until every request to the web service has been answered.
    bool Settle() {
        return WaitUntil([&] { return !TimersPending(); });
    }

    [[nodiscard]] realtime::ChatService& service() { return *service_; }

    void Close(SessionId session) override {
        closed_.insert(session);
        service_->OnClosed(session);
    }

  private:
    std::string appId_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::set<SessionId> closed_;
};

}  // namespace testing_support
