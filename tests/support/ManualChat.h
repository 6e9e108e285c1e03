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
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "protocol/ChatMessages.h"
#include "services/realtime/ChatService.h"
#include "tests/support/HangGuard.h"

namespace testing_support {

class ManualChat : public realtime::ChatService::Transport {
  public:
    using SessionId = realtime::ChatService::SessionId;
    using TimerId = realtime::ChatService::TimerId;

    class Client {
      public:
        Client(ManualChat& owner, SessionId id) : owner_(owner), id_(id) {}
        void Send(protocol::ChatClientMessage message) {
            owner_.service_->OnMessage(id_, std::move(message));
        }
        [[nodiscard]] const std::vector<protocol::ChatServiceMessage>& Received() const {
            return owner_.inbox_[id_];
        }
        void Clear() { owner_.inbox_[id_].clear(); }
        template <class T>
        [[nodiscard]] std::vector<T> All() const {
            std::vector<T> out;
            for (const auto& m : Received()) {
                if (const T* t = std::get_if<T>(&m)) out.push_back(*t);
            }
            return out;
        }
        // Every record received on the channel, in order.
        [[nodiscard]] std::vector<protocol::ChatRecord> Records(const std::string& channel) const {
            std::vector<protocol::ChatRecord> out;
            for (const auto& batch : All<protocol::ChatChannelMessages>()) {
                if (batch.channel == channel)
                    out.insert(out.end(), batch.records.begin(), batch.records.end());
            }
            return out;
        }
        [[nodiscard]] bool Closed() const { return owner_.closed_.contains(id_); }
        [[nodiscard]] SessionId id() const { return id_; }

      private:
        ManualChat& owner_;
        SessionId id_;
    };

    explicit ManualChat(realtime::ChatConfig config) {
        appId_ = config.appId;
        service_ = std::make_unique<realtime::ChatService>(
            std::move(config), *this, realtime::ChatService::HttpForwarder(),
            [this](const std::string& line) { reports_.push_back(line); });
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
        const SessionId id = nextSession_++;
        service_->OnOpen(id);
        clients_.push_back(std::make_unique<Client>(*this, id));
        return *clients_.back();
    }
    void Drop(Client& client) { service_->OnClosed(client.id()); }

    void Advance(int64_t ms) {
        const int64_t until = now_ + ms;
        for (;;) {
            auto next = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it) {
                if (it->second.due <= until && (next == timers_.end() || it->second.due < next->second.due))
                    next = it;
            }
            if (next == timers_.end()) break;
            now_ = next->second.due;
            std::function<void()> fn = std::move(next->second.fn);
            timers_.erase(next);
            fn();
        }
        now_ = until;
    }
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
        return WaitUntil([&] { return timers_.empty(); });
    }

    [[nodiscard]] realtime::ChatService& service() { return *service_; }
    [[nodiscard]] bool Reported(const std::string& fragment) const {
        for (const std::string& line : reports_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    // ---- ChatService::Transport ----
    void Send(SessionId session, const protocol::ChatServiceMessage& message) override {
        inbox_[session].push_back(message);
    }
    void Close(SessionId session) override {
        closed_.insert({session, true});
        service_->OnClosed(session);
    }
    TimerId StartTimer(std::chrono::milliseconds after, std::function<void()> fn) override {
        const TimerId id = nextTimer_++;
        timers_[id] = Timer{now_ + after.count(), std::move(fn)};
        return id;
    }
    void CancelTimer(TimerId timer) override { timers_.erase(timer); }

  private:
    struct Timer {
        int64_t due = 0;
        std::function<void()> fn;
    };

    std::string appId_;
    std::unique_ptr<realtime::ChatService> service_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::map<SessionId, std::vector<protocol::ChatServiceMessage>> inbox_;
    std::map<SessionId, bool> closed_;
    std::map<TimerId, Timer> timers_;
    std::vector<std::string> reports_;
    int64_t now_ = 0;
    SessionId nextSession_ = 1;
    TimerId nextTimer_ = 1;
};

}  // namespace testing_support
