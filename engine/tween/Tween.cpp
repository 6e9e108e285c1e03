/*
 * Turns time into values. Advance, run once a frame for tweens that stand alone, uses up the delay
 * and passes the rest to Goto, which splits the total time into loop and position and lets
 * ApplyCycle write the value. A sequence's ApplyCycle moves its contents through DriveNested,
 * which leads back to Goto, so both kinds share one path. The handle methods act on the shared
 * core and do nothing without one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace detail {

void SafeCall(const std::function<void()>& fn, const char* what) {
    // Calling an empty std::function throws, so unset callbacks would otherwise log errors.
    if (!fn) return;
    // A failing callback must not stop the other tweens of the frame.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween ") + what + " callback failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("Tween ") + what + " callback failed");
    }
}

Ease TweenCore::EffectiveEase() const {
    return ease == Ease::Unset ? Tweens::defaultEaseType() : ease;
}

void TweenCore::Goto(double t, bool ownCallbacks, bool innerCallbacks) {
    // Start values are read at the first jump, not at creation, so changes made during the delay
    // count.
    if (!startedUp) {
        startedUp = true;
        Startup();
        if (ownCallbacks) SafeCall(onStart, "OnStart");
    }
    const double total = TotalDuration();
    t = std::clamp(t, 0.0, total);
    elapsed = t;
    int loop = 0;
    float pos = 0.0f;
    if (duration <= 0.0f) {
        loop = std::max(loops, 1) - 1;
    } else {
        // With duration 2, 3 loops and t = 5, loop is 2 and pos 1. At t = 6 the division gives
        // loop 3, which does not exist, so it becomes loop 2 at its full 2 seconds.
        const double cycles = std::floor(t / duration);
        // Capped before the cast, as a double beyond int range has no defined conversion.
        loop = cycles < 1e9 ? static_cast<int>(cycles) : 1000000000;
        pos = static_cast<float>(t - cycles * duration);
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            pos = duration;
        }
        pos = std::min(pos, duration);
    }
    // Odd yoyo loops run mirrored: with duration 2, t = 2.5 is loop 1 at pos 0.5 and is applied as
    // 1.5.
    const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
    const float cyclePos = backward ? duration - pos : pos;
    const bool atEnd = t >= total;
    // At the end of 3 loops, loop stays 2 but done is 3, which lets OnStepComplete run for the
    // last one.
    const int done = atEnd ? loops : loop;
    ApplyCycle(loop, cyclePos, innerCallbacks);
    if (ownCallbacks) SafeCall(onUpdate, "OnUpdate");
    if (done > completedLoops && ownCallbacks) SafeCall(onStepComplete, "OnStepComplete");
    completedLoops = done;
    if (atEnd) {
        if (!complete) {
            // Set before the callback, so a Kill(true) inside OnComplete does not complete the
            // tween again.
            complete = true;
            if (ownCallbacks) SafeCall(onComplete, "OnComplete");
        }
    } else {
        complete = false;
    }
}

void TweenCore::Advance(float dt) {
    if (!active || !playing || nested) return;
    if (!TargetAlive()) {
        // The target is gone: stop quietly, as nothing is left to animate.
        active = false;
        playing = false;
        return;
    }
    if (elapsedDelay < delay) {
        elapsedDelay += dt;
        if (elapsedDelay < delay) return;
        // Time beyond the delay is kept: delay 0.5, 0.4 already waited and a 0.2 frame leave 0.1.
        dt = elapsedDelay - delay;
        elapsedDelay = delay;
    }
    Goto(elapsed + dt, true, true);
    // A callback may have killed the tween during Goto. Without autoKill it stays active but
    // paused, ready for Restart.
    if (complete && active) {
        if (autoKill) {
            Kill(false);
        } else {
            playing = false;
        }
    }
}

// An endless tween becomes finite for good: after 3 completed loops it gets loops = 4 and jumps to
// the end of the fourth.
void TweenCore::CompleteNow(bool innerCallbacks) {
    if (!active || !TargetAlive()) return;
    elapsedDelay = delay;
    // An endless tween completes at the end of the cycle it is in.
    if (loops < 0) loops = completedLoops + 1;
    Goto(TotalDuration(), true, innerCallbacks);
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    if (nested) {
        Log::Warning("A tween inside a sequence is killed with its sequence");
        return;
    }
    if (completeFirst && !complete) CompleteNow(false);
    // Cleared before OnKill, so a Kill from that callback returns at once.
    active = false;
    playing = false;
    SafeCall(onKill, "OnKill");
}

// The silent Goto writes the start value back. startedUp stays set, so a replay reuses the start
// values captured the first time and skips OnStart.
void TweenCore::Rewind(bool includeDelay) {
    if (!active) return;
    if (startedUp && TargetAlive()) Goto(0.0f, false, false);
    ResetTimeline();
    completedLoops = 0;
    complete = false;
    if (includeDelay) elapsedDelay = 0.0f;
}

// With delay 0.5, local 0.3 gives t = -0.2: a tween that has run returns to its start value, while
// one that has not stays untouched, so its start is not captured too early.
void TweenCore::DriveNested(float local, bool callbacks) {
    if (!TargetAlive()) return;
    float t = local - delay;
    if (t < 0.0f) {
        if (startedUp) Goto(0.0f, callbacks, callbacks);
        return;
    }
    Goto(t, callbacks, callbacks);
}

// Both ends write the exact start value. In between, 4 points and e = 0.6 give x = 2.4, which is
// 0.4 of the way from points[1] to points[2].
void PathTween::ApplyCycle(int, float cyclePos, bool) {
    float f = duration > 0.0f ? cyclePos / duration : 1.0f;
    if (f <= 0.0f || f >= 1.0f || points.empty()) {
        setter(start_);
        return;
    }
    // Some eases overshoot, and a negative e could not be turned into an index.
    float e = std::clamp(EaseEvaluate(EffectiveEase(), f, overshoot, period), 0.0f, 1.0f);
    float x = e * static_cast<float>(points.size());
    size_t i = std::min(static_cast<size_t>(x), points.size() - 1);
    float local = x - static_cast<float>(i);
    Vector3 a = i == 0 ? Vector3::zero() : points[i - 1];
    setter(start_ + Vector3::LerpUnclamped(a, points[i], local));
}

bool SequenceCore::CanEdit() const {
    if (!active || locked) {
        Log::Error("A sequence takes no contents once it has started or ended");
        return false;
    }
    return true;
}

void SequenceCore::AddTween(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween || !CanEdit()) return;
    if (tween->nested || !tween->active || tween.get() == this) {
        Log::Error("A tween can be placed in one sequence only, and not once it has ended");
        return;
    }
    if (tween->loops < 0) {
        Log::Warning("An endless tween inside a sequence runs one loop");
        tween->loops = 1;
    }
    // Advance now skips the tween and TweenSystem drops it, so items must hold a reference that
    // keeps it alive.
    tween->nested = true;
    tween->playing = true;
    lastStart = at;
    // The span is read now, so set delay and loops before placing the tween. Placed at 1.5 with
    // delay 0.5 and two 1-second loops, it needs 4 seconds.
    duration = std::max(duration, at + tween->NestedSpan());
    items.push_back({at, std::move(tween), nullptr, false});
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
    if (!CanEdit()) return;
    duration = std::max(duration, at);
    items.push_back({at, nullptr, std::move(callback), false});
}

void SequenceCore::ResetTimeline() {
    curLoop_ = 0;
    curPos_ = 0.0f;
}

void SequenceCore::ApplyCycle(int loop, float cyclePos, bool callbacks) {
    // Contents are fixed from the first step on. The stable sort keeps equal starts in the order
    // they were added.
    if (!locked) {
        locked = true;
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.start < b.start; });
    }
    if (loop < curLoop_) {
        curLoop_ = loop;
        MoveTo(cyclePos, false);
        return;
    }
    // Passed loops are played out one by one. Going from loop 0 to 1 second into loop 2, with
    // duration 3, Restart visits 3, 0, 3, 0, 1 and Yoyo visits 3, 0, 1.
    while (curLoop_ < loop) {
        const bool backward = loopType == LoopType::Yoyo && (curLoop_ % 2) == 1;
        MoveTo(backward ? 0.0f : duration, callbacks);
        ++curLoop_;
        // Each restart begins from the state the contents had at the start.
        if (loopType == LoopType::Restart) MoveTo(0.0f, false);
    }
    MoveTo(cyclePos, callbacks);
}

void SequenceCore::MoveTo(float pos, bool callbacks) {
    const float prev = curPos_;
    curPos_ = pos;
    if (pos >= prev) {
        // Forward: in start order, so the latest tween on a value writes last.
        for (size_t i = 0; i < items.size() && active; ++i) {
            Item& it = items[i];
            if (it.tween) {
                const float end = it.start + it.tween->NestedSpan();
                // Skips tweens not yet reached or already over. One ending exactly at prev still
                // runs unless complete, so a zero-length tween at 0 gets its turn in the first
                // step.
                if (it.start > pos || end < prev || (end <= prev && it.tween->complete)) continue;
                it.tween->DriveNested(pos - it.start, callbacks);
            } else if (!it.fired && it.start <= pos) {
                it.fired = true;
                if (callbacks) SafeCall(it.callback, "sequence");
            }
        }
    } else {
        // Backward: in reverse start order, so the earliest tween's start value is what remains.
        for (size_t n = items.size(); n > 0 && active; --n) {
            Item& it = items[n - 1];
            if (it.tween) {
                const float end = it.start + it.tween->NestedSpan();
                // Tweens ending before pos keep their end value, and ones that never started have
                // nothing to restore. At pos 1, a started tween placed at 2 is driven with -1 and
                // returns to its start value.
                if (end < pos || !it.tween->startedUp) continue;
                it.tween->DriveNested(pos - it.start, callbacks);
            } else if (it.fired && it.start > pos) {
                it.fired = false;
                if (callbacks) SafeCall(it.callback, "sequence");
            }
        }
    }
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshootOrAmplitude;
        core_->period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_ && !core_->startedUp) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_ && !core_->startedUp) {
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool isIndependentUpdate) {
    if (core_) core_->unscaled = isIndependentUpdate;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) {
        core_->targetKey = target;
        // hasTarget is needed because an empty targetLife counts as expired, which would make a
        // tween without a target look dead.
        core_->hasTarget = target != nullptr;
        core_->targetLife = target ? target->LifeToken() : std::weak_ptr<void>();
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_ && !core_->startedUp) core_->relative = relative;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Complete(bool withCallbacks) {
    if (!core_ || !core_->active || core_->nested) return;
    core_->CompleteNow(withCallbacks);
    if (core_->autoKill) {
        core_->Kill(false);
    } else {
        core_->playing = false;
    }
}

void Tween::Pause() {
    if (core_ && core_->active) core_->playing = false;
}

void Tween::Play() {
    if (core_ && core_->active && !core_->complete) core_->playing = true;
}

void Tween::Restart(bool includeDelay) {
    if (!core_ || !core_->active || core_->nested) return;
    core_->Rewind(includeDelay);
    core_->playing = true;
}

void Tween::Rewind(bool includeDelay) {
    if (!core_ || !core_->active || core_->nested) return;
    core_->Rewind(includeDelay);
    core_->playing = false;
}

void Tween::Goto(float to, bool andPlay) {
    if (!core_ || !core_->active || core_->nested || !core_->TargetAlive()) return;
    // Skips any delay left. Landing on the end leaves the tween complete, paused and still active,
    // as autoKill acts only in Advance and Complete.
    core_->elapsedDelay = core_->delay;
    core_->Goto(to, false, false);
    core_->playing = andPlay && !core_->complete;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return includeLoops ? core_->TotalDuration() : core_->duration;
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (includeLoops || core_->duration <= 0.0f) return static_cast<float>(core_->elapsed);
    // At the end of 3 loops of 2 seconds this gives 6 - 3 * 2 = 0, so a complete tween reports its
    // full duration instead.
    float e =
        static_cast<float>(core_->elapsed - core_->completedLoops * static_cast<double>(core_->duration));
    return core_->complete ? core_->duration : e;
}

const std::string& Tween::id() const {
    static const std::string empty;
    return core_ ? core_->id : empty;
}

detail::SequenceCore* Sequence::seq() const {
    // The cast holds because a Sequence is built from a SequenceCore or left empty.
    return static_cast<detail::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = seq()) s->AddTween(s->duration, tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Intervals and callbacks do not move lastStart, so a Join after them still runs beside the
    // last placed tween.
    if (auto* s = seq()) s->AddTween(s->lastStart, tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto* s = seq()) s->AddTween(std::max(0.0f, atPosition), tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = seq(); s && s->CanEdit()) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = seq()) s->AddCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* s = seq()) s->AddCallback(std::max(0.0f, atPosition), std::move(callback));
    return *this;
}

}  // namespace engine
