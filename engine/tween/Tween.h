// A tween of the tween library and the handle the game keeps to it. Tweens are owned by the
// TweenSystem; a handle (`Tween`, `Sequence`) stays safe to use after the tween ended or was killed:
// calls on it then do nothing. A tween with a target object stops quietly once that object is gone.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

// Shared state and timeline of every tween: delay, loops, easing settings, callbacks.
class TweenCore {
  public:
    virtual ~TweenCore() = default;

    [[nodiscard]] float TotalDuration() const {
        if (loops < 0) return duration > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
        return duration * static_cast<float>(loops);
    }
    [[nodiscard]] bool TargetAlive() const { return !hasTarget || !targetLife.expired(); }
    [[nodiscard]] Ease EffectiveEase() const;
    // Moves to t seconds after the delay (across loops) and applies the value there.
    // ownCallbacks: this tween's callbacks; innerCallbacks: those of a sequence's contents.
    void Goto(double t, bool ownCallbacks, bool innerCallbacks);
    // One frame of the tween's own clock (delay first, then the timeline).
    void Advance(float dt);
    void CompleteNow(bool innerCallbacks);
    void Kill(bool complete);
    void Rewind(bool includeDelay);
    // A tween inside a sequence, driven by the sequence's local time (its delay included).
    void DriveNested(float local, bool callbacks);
    [[nodiscard]] float NestedSpan() const { return delay + TotalDuration(); }

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    std::string id;
    const void* targetKey = nullptr;
    std::weak_ptr<void> targetLife;
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;
    bool playing = true;
    bool startedUp = false;
    bool complete = false;
    bool nested = false;
    bool locked = false;  // a sequence that started can no longer take contents
    float elapsedDelay = 0.0f;
    double elapsed = 0.0;  // double: endless tweens run for hours
    int completedLoops = 0;

  protected:
    // Captures start values the first time the tween runs (after its delay).
    virtual void Startup() {}
    // Applies the value at cyclePos seconds of loop `loop` (already mirrored for yoyo loops).
    virtual void ApplyCycle(int loop, float cyclePos, bool callbacks) = 0;
    // Brings back the state of the start (sequences reset their position).
    virtual void ResetTimeline() {}
};

// Interpolation of the value types a tween can run.
template <class T>
T LerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline int LerpValue<int>(const int& a, const int& b, float t) {
    return a + Mathf::RoundToInt(static_cast<float>(b - a) * t);
}
template <>
inline Color LerpValue<Color>(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <class T>
T AddValue(const T& a, const T& b) {
    return a + b;
}
template <>
inline Color AddValue<Color>(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// A value read and written through a getter and a setter, from its value at start-up to `end`.
template <class T>
class ValueTween : public TweenCore {
  public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    // Adjusts the end once the start is known (shortest rotation); the exact end is still written last.
    std::function<T(const T& start, const T& end)> adjustEnd;

  protected:
    void Startup() override {
        start = getter();
        exactEnd_ = relative ? AddValue(start, end) : end;
        runEnd_ = adjustEnd ? adjustEnd(start, exactEnd_) : exactEnd_;
    }
    void ApplyCycle(int, float cyclePos, bool) override {
        float f = duration > 0.0f ? cyclePos / duration : 1.0f;
        float e = EaseEvaluate(EffectiveEase(), f, overshoot, period);
        if (f >= 1.0f) {
            setter(exactEnd_);
        } else if (f <= 0.0f) {
            setter(start);
        } else {
            setter(LerpValue(start, runEnd_, e));
        }
    }

  private:
    T exactEnd_{};
    T runEnd_{};
};

// An offset path from the start value (punches, shakes): through the given points and back to zero.
class PathTween : public TweenCore {
  public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> points;  // offsets reached at equal steps; the path ends at zero offset

  protected:
    void Startup() override { start_ = getter(); }
    void ApplyCycle(int, float cyclePos, bool) override;

  private:
    Vector3 start_;
};

class SequenceCore : public TweenCore {
  public:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void AddTween(float at, std::shared_ptr<TweenCore> tween);
    void AddCallback(float at, std::function<void()> callback);
    [[nodiscard]] bool CanEdit() const;

    std::vector<Item> items;
    float lastStart = 0.0f;  // where a Join places its tween

  protected:
    void ApplyCycle(int loop, float cyclePos, bool callbacks) override;
    void ResetTimeline() override;

  private:
    void MoveTo(float pos, bool callbacks);
    int curLoop_ = 0;
    float curPos_ = 0.0f;
};

void SafeCall(const std::function<void()>& fn, const char* what);

}  // namespace detail

// Handle of a tween. Default-constructed or after the tween ended it is inert.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = kDefaultPeriod);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled (real) time, so it goes on while the game is paused.
    Tween& SetUpdate(bool isIndependentUpdate);
    Tween& SetId(std::string id);
    // Ties the tween to an object: killed with Tweens::Kill(object), stops once the object is gone.
    Tween& SetTarget(const Object* target);
    Tween& SetAutoKill(bool autoKill);
    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween; with complete, first jumps to its end (its completion callback runs).
    void Kill(bool complete = false);
    // Jumps to the end; a sequence's inner callbacks run only with withCallbacks.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();
    // Back to the start values and playing again.
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true);
    // Jumps to `to` seconds (after the delay, across loops).
    void Goto(float to, bool andPlay = false);

    [[nodiscard]] bool IsActive() const { return core_ && core_->active; }
    [[nodiscard]] bool IsPlaying() const { return IsActive() && core_->playing; }
    [[nodiscard]] bool IsComplete() const { return core_ && core_->complete; }
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    [[nodiscard]] int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
    [[nodiscard]] const std::string& id() const;
    explicit operator bool() const { return IsActive(); }

    [[nodiscard]] const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

  protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and callbacks. Contents are placed before the sequence first runs.
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

    // At the current end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the start of the last appended (or joined, or inserted) tween.
    Sequence& Join(const Tween& tween);
    // At `atPosition` seconds from the start.
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    Sequence& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot,
                      float period = kDefaultPeriod) {
        Tween::SetEase(ease, overshootOrAmplitude, period);
        return *this;
    }
    Sequence& SetDelay(float s) {
        Tween::SetDelay(s);
        return *this;
    }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetUpdate(bool independent) {
        Tween::SetUpdate(independent);
        return *this;
    }
    Sequence& SetId(std::string id) {
        Tween::SetId(std::move(id));
        return *this;
    }
    Sequence& SetTarget(const Object* target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }
    Sequence& OnStepComplete(std::function<void()> fn) {
        Tween::OnStepComplete(std::move(fn));
        return *this;
    }
    Sequence& OnKill(std::function<void()> fn) {
        Tween::OnKill(std::move(fn));
        return *this;
    }

  private:
    [[nodiscard]] detail::SequenceCore* seq() const;
};

}  // namespace engine
