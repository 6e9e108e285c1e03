// The entry points of the tween library: value tweens through a getter and a setter, sequences, delayed
// calls and timers, and kill or complete by id or target. The tweens run in the engine's TweenSystem.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
// Hands a new tween to the running TweenSystem (an error is logged once when there is none).
void RegisterTween(const std::shared_ptr<TweenCore>& tween);
}  // namespace detail

class Tweens {
  public:
    // Ease of tweens that set none (OutQuad unless changed).
    [[nodiscard]] static Ease defaultEaseType();
    static void SetDefaultEaseType(Ease ease);

    // Tweens a value of type T (float, int, Vector2, Vector3, Color) from its value when the tween
    // starts (after its delay) to `end`.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto t = std::make_shared<detail::ValueTween<T>>();
        t->getter = std::move(getter);
        t->setter = std::move(setter);
        t->end = end;
        t->duration = duration > 0.0f ? duration : 0.0f;
        detail::RegisterTween(t);
        return Tween(t);
    }
    // Tweens only the alpha of a colour value.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);

    // An empty sequence, started with the next frame.
    static engine::Sequence Sequence();

    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Completes the tweens with this id (they end and, with auto-kill, are removed).
    static int Complete(const std::string& id, bool withCallbacks = false);
    [[nodiscard]] static bool IsTweening(const Object* target);
    [[nodiscard]] static int TotalPlayingTweens();

    // Timers and plain values driven by the tween library.
    // Calls onValue with a value running from `from` to `to` over `duration`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `callback` after `delay` seconds, by default on real time.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
};

}  // namespace engine
