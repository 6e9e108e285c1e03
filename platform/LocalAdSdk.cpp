/*
 * Plays a scripted rewarded video against now_, a clock that moves only in Update.
 * ShowRewardedVideo turns the current script into timed notices in pending_, kept sorted by due
 * time, and Update sends those that have come due. Scripted notices and direct Send calls both
 * reach the listeners through Each.
 */
#include "platform/LocalAdSdk.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform {

AdSdk* AdSdk::Installed() {
    engine::Engine* running = engine::Engine::Current();
    return running ? running->GetSystem<AdSdk>() : nullptr;
}

void LocalAdSdk::Init(std::string_view appKey) {
    appKey_ = std::string(appKey);
    initialised_ = true;
}

bool LocalAdSdk::IsRewardedVideoAvailable() const {
    // Once SetAvailableAfter has set a time, that time alone decides; the flag counts only while
    // no time is set.
    if (availableAt_) return now_ >= *availableAt_;
    return available_;
}

void LocalAdSdk::SetAvailableAfter(double seconds) {
    available_ = false;
    availableAt_ = now_ + seconds;
}

void LocalAdSdk::ShowRewardedVideo(std::string_view placement) {
    const std::string name(placement);
    shown_.push_back(name);
    using Ending = Script::Ending;
    const Script s = script_;
    // A manual show is only recorded in shown_; its notices have to come from the Send calls.
    if (s.ending == Ending::Manual) return;
    // Availability is judged at the show, not at the opening. The failure is queued, so the
    // listener hears of it from Update and not inside this call.
    if (s.ending == Ending::ShowFailed || !IsRewardedVideoAvailable()) {
        pending_.push_back({now_, [this] { SendShowFailed(509, "no video to show"); }});
        return;
    }
    // With the default script and now_ at 5.0, opened is due at 5.1, closed at 7.1 and the reward
    // at 7.0.
    const double opened = now_ + s.openDelay;
    const double closed = opened + s.length;
    pending_.push_back({opened, [this] { SendOpened(); }});
    pending_.push_back({closed, [this] { SendClosed(); }});
    if (s.ending == Ending::Watched) {
        // The reward cannot come before the opening: an offset of -3 in that example gives 4.1,
        // which is raised to 5.1, and the stable sort keeps it behind the opened notice.
        pending_.push_back({std::max(opened, closed + s.rewardOffset), [this, name] { SendRewarded(name); }});
    }
    // Notices due at the same time go in the order they were queued: open, close, reward; a reward due
    // before the close goes first.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.at < b.at; });
}

int LocalAdSdk::AddListener(AdNotices notices) {
    // Ids count up and are not reused, so removing an old id cannot hit a newer listener.
    const int id = nextListener_++;
    listeners_[id] = std::move(notices);
    return id;
}

void LocalAdSdk::RemoveListener(int listener) {
    listeners_.erase(listener);
}

template <class F>
void LocalAdSdk::Each(F&& f) {
    // A listener may remove itself (or others) while being told.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& [id, notices] : listeners_) ids.push_back(id);
    // Walks the ids taken at the start: a listener added during the round waits for the next
    // notice, and one removed before its turn is skipped.
    for (int id : ids) {
        auto it = listeners_.find(id);
        if (it != listeners_.end()) f(it->second);
    }
}

void LocalAdSdk::SendShowFailed(int code, const std::string& description) {
    Each([&](AdNotices& n) {
        if (n.showFailed) n.showFailed(code, description);
    });
}
void LocalAdSdk::SendOpened() {
    Each([](AdNotices& n) {
        if (n.opened) n.opened();
    });
}
void LocalAdSdk::SendClicked(const std::string& placement) {
    Each([&](AdNotices& n) {
        if (n.clicked) n.clicked(placement);
    });
}
void LocalAdSdk::SendClosed() {
    Each([](AdNotices& n) {
        if (n.closed) n.closed();
    });
}
void LocalAdSdk::SendRewarded(const std::string& placement) {
    Each([&](AdNotices& n) {
        if (n.rewarded) n.rewarded(placement);
    });
}

void LocalAdSdk::Update(float dt) {
    now_ += dt;
    // The small tolerance absorbs rounding in the summed frame times.
    while (!pending_.empty() && pending_.front().at <= now_ + 1e-9) {
        // The notice leaves the queue before it is sent, because a listener may show another video
        // and so grow and re-sort pending_. A failure queued that way is due at now_ and goes out
        // in this same loop.
        auto send = std::move(pending_.front().send);
        pending_.erase(pending_.begin());
        send();
    }
}

}  // namespace platform
