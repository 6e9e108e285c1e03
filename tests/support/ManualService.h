// What the manual stand-ins of the room and chat services share: the service on a manual clock without
// sockets, its timers run only when the test advances the clock, everything it sends each session kept,
// and its report lines. Header-only; ManualRealtime and ManualChat build on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace testing_support {

template <class Service, class ClientMessage, class ServiceMessage>
class ManualService : public Service::Transport {
  public:
    using SessionId = typename Service::SessionId;
    using TimerId = typename Service::TimerId;

    // One session: it speaks by hand and keeps what it heard.
    class Session {
      public:
        Session(ManualService& owner, SessionId id) : owner_(owner), id_(id) {}
        void Send(ClientMessage message) { owner_.service_->OnMessage(id_, std::move(message)); }
        // Everything received since the last Clear.
        [[nodiscard]] const std::vector<ServiceMessage>& Received() const { return owner_.inbox_[id_]; }
        void Clear() { owner_.inbox_[id_].clear(); }
        template <class T>
        [[nodiscard]] std::vector<T> All() const {
            std::vector<T> out;
            for (const auto& m : Received()) {
                if (const T* t = std::get_if<T>(&m)) out.push_back(*t);
            }
            return out;
        }
        [[nodiscard]] SessionId id() const { return id_; }

      private:
        ManualService& owner_;
        SessionId id_;
    };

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
    [[nodiscard]] bool TimersPending() const { return !timers_.empty(); }
    [[nodiscard]] const std::vector<std::string>& reports() const { return reports_; }
    [[nodiscard]] bool Reported(const std::string& fragment) const {
        for (const std::string& line : reports_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    // ---- the service's Transport ----
    void Send(SessionId session, const ServiceMessage& message) override {
        inbox_[session].push_back(message);
    }
    TimerId StartTimer(std::chrono::milliseconds after, std::function<void()> fn) override {
        const TimerId id = nextTimer_++;
        timers_[id] = Timer{now_ + after.count(), std::move(fn)};
        return id;
    }
    void CancelTimer(TimerId timer) override { timers_.erase(timer); }

  protected:
    // A new session, opened on the service.
    SessionId OpenSession() {
        const SessionId id = nextSession_++;
        service_->OnOpen(id);
        return id;
    }
    std::function<void(const std::string&)> Reporter() {
        return [this](const std::string& line) { reports_.push_back(line); };
    }

    std::unique_ptr<Service> service_;

  private:
    struct Timer {
        int64_t due = 0;
        std::function<void()> fn;
    };

    std::map<SessionId, std::vector<ServiceMessage>> inbox_;
    std::map<TimerId, Timer> timers_;
    std::vector<std::string> reports_;
    int64_t now_ = 0;
    SessionId nextSession_ = 1;
    TimerId nextTimer_ = 1;
};

}  // namespace testing_support
