/*
 * Holds the tweens that run on their own and advances each once a frame, on scaled or real time.
 * Ended tweens and those taken into a sequence leave the list only after the pass. The kill and
 * complete calls gather their matches first, then act, because callbacks can add to the list
 * meanwhile.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

TweenSystem::~TweenSystem() {
    // Killing runs no setters, so it is safe while the scenes are being torn down.
    for (auto& t : tweens_) {
        // Handles can keep a core alive after the system is gone; clearing the flags makes them
        // inert, without running OnKill.
        t->active = false;
        t->playing = false;
    }
}

void TweenSystem::Update(float dt) {
    const float unscaledDt = Time::unscaledDeltaTime();
    // Tweens made by callbacks during this pass start with the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Holds its own reference, since a callback that adds a tween can make the vector
        // reallocate.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        t->Advance(t->unscaled ? unscaledDt : dt);
    }
    Prune();
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::Prune() {
    // A nested tween lives on in its sequence, which drives it from then on.
    std::erase_if(tweens_, [](const auto& t) { return !t->active || t->nested; });
}

template <class Pred>
int TweenSystem::KillWhere(Pred pred, bool complete) {
    // Copy first: completion callbacks may start or kill tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> hit;
    for (const auto& t : tweens_) {
        // Nested tweens are passed over, as Kill would only log a warning for them.
        if (t->active && !t->nested && pred(*t)) hit.push_back(t);
    }
    for (const auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

int TweenSystem::KillById(const std::string& id, bool complete) {
    return KillWhere([&](const detail::TweenCore& t) { return t.id == id; }, complete);
}

int TweenSystem::KillByTarget(const void* target, bool complete) {
    // Tweens without a target have a null targetKey, so a null here would match them all.
    if (!target) return 0;
    return KillWhere([&](const detail::TweenCore& t) { return t.targetKey == target; }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

int TweenSystem::CompleteById(const std::string& id, bool withCallbacks) {
    std::vector<std::shared_ptr<detail::TweenCore>> hit;
    for (const auto& t : tweens_) {
        if (t->active && !t->nested && t->id == id) hit.push_back(t);
    }
    for (const auto& t : hit) Tween(t).Complete(withCallbacks);
    return static_cast<int>(hit.size());
}

bool TweenSystem::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return t->active && !t->nested && t->playing && t->targetKey == target;
    });
}

int TweenSystem::TotalPlayingTweens() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active && !t->nested && t->playing; }));
}

TweenSystem* TweenSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<TweenSystem>() : nullptr;
}

}  // namespace engine
