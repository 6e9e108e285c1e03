// The room service's rules on a manual clock, without sockets: sessions are opened, speak and drop by
// hand, everything the service sends each of them is kept, and the service's timers (seat lifetimes, the
// match authority's clock and waits) run only when the test advances the clock. Header-only.
//
//   testing_support::ManualRealtime service;
//   auto& ann = service.Open("Ann#1", "41");
//   ann.Send(protocol::CreateRoomRequest{...});
//   service.Advance(5000);
//   auto clocks = ann.Events(17);
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/RoomMessages.h"
#include "services/realtime/PluginRegistry.h"
#include "services/realtime/RealtimeConfig.h"
#include "services/realtime/RoomService.h"

namespace testing_support {

class ManualRealtime : public realtime::RoomService::Transport {
  public:
    using SessionId = realtime::RoomService::SessionId;
    using TimerId = realtime::RoomService::TimerId;

    class Client {
      public:
        Client(ManualRealtime& owner, SessionId id) : owner_(owner), id_(id) {}
        void Send(protocol::ClientMessage message) { owner_.service_->OnMessage(id_, std::move(message)); }
        // Everything received since the last Clear.
        [[nodiscard]] const std::vector<protocol::ServiceMessage>& Received() const {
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
        // The events of that code received, in order.
        [[nodiscard]] std::vector<protocol::EventMessage> Events(uint8_t code) const {
            std::vector<protocol::EventMessage> out;
            for (const auto& e : All<protocol::EventMessage>()) {
                if (e.code == code) out.push_back(e);
            }
            return out;
        }
        [[nodiscard]] std::vector<uint8_t> EventCodes() const {
            std::vector<uint8_t> out;
            for (const auto& e : All<protocol::EventMessage>()) out.push_back(e.code);
            return out;
        }
        // The actor number of the last room joined.
        [[nodiscard]] int32_t actor() const {
            const auto joined = All<protocol::JoinedRoomMessage>();
            return joined.empty() ? 0 : joined.back().actorNumber;
        }
        [[nodiscard]] std::string rejoinToken() const {
            const auto joined = All<protocol::JoinedRoomMessage>();
            return joined.empty() ? std::string() : joined.back().rejoinToken;
        }
        [[nodiscard]] SessionId id() const { return id_; }

      private:
        ManualRealtime& owner_;
        SessionId id_;
    };

    explicit ManualRealtime(realtime::RealtimeConfig config = {},
                            realtime::PluginRegistry plugins = realtime::PluginRegistry::BuiltIn()) {
        service_ = std::make_unique<realtime::RoomService>(
            std::move(config), std::move(plugins), *this,
            [this](const std::string& line) { reports_.push_back(line); });
    }
    ~ManualRealtime() override { service_.reset(); }

    // A new connection, connected with the game version, nickname and user id; its greeting is cleared.
    Client& Open(const std::string& nickname, const std::string& userId = {}) {
        const SessionId id = nextSession_++;
        service_->OnOpen(id);
        clients_.push_back(std::make_unique<Client>(*this, id));
        clients_.back()->Send(protocol::ConnectRequest{"1.0", nickname, userId});
        clients_.back()->Clear();
        return *clients_.back();
    }
    // The connection drops (its seat is kept when the room keeps seats).
    void Drop(Client& client) { service_->OnClosed(client.id()); }

    // Runs every timer due within the next ms milliseconds, in the order they are due.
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
    [[nodiscard]] int64_t now() const { return now_; }
    [[nodiscard]] const std::vector<std::string>& reports() const { return reports_; }
    [[nodiscard]] bool Reported(const std::string& fragment) const {
        for (const std::string& line : reports_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    // ---- RoomService::Transport ----
    void Send(SessionId session, const protocol::ServiceMessage& message) override {
        inbox_[session].push_back(message);
    }
    void Close(SessionId session) override { service_->OnClosed(session); }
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

    std::unique_ptr<realtime::RoomService> service_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::map<SessionId, std::vector<protocol::ServiceMessage>> inbox_;
    std::map<TimerId, Timer> timers_;
    std::vector<std::string> reports_;
    int64_t now_ = 0;
    SessionId nextSession_ = 1;
    TimerId nextTimer_ = 1;
};

}  // namespace testing_support
