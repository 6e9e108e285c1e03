/*
 * Static entry points that build tweens and pass requests to the running engine's TweenSystem.
 * Without a system, the kill, complete and query calls report zero or false, and a registered
 * tween is never advanced. The special tweens are made from plain ones by choosing their getter,
 * setter or duration.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
// The running engine's ease for tweens that set none.
struct DefaultEase {
    Ease ease = Ease::OutQuad;
};
}  // namespace

namespace detail {
void RegisterTween(const std::shared_ptr<TweenCore>& tween) {
    if (TweenSystem* system = TweenSystem::Current()) {
        system->Add(tween);
    } else {
        Log::ErrorOnce("tween.nosystem",
                       "Tween started without a TweenSystem in the engine; it will not run");
    }
}
}  // namespace detail

Ease Tweens::defaultEaseType() {
    Engine* e = Engine::Current();
    return e ? e->State<DefaultEase>().ease : Ease::OutQuad;
}
void Tweens::SetDefaultEaseType(Ease ease) {
    // Unset would come straight back out of EffectiveEase, so it is replaced by a real ease.
    Engine::Get().State<DefaultEase>().ease = ease == Ease::Unset ? Ease::OutQuad : ease;
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    auto get = [getter] { return getter().a; };
    auto set = [getter, setter](float a) {
        // Reads the colour afresh at each step, so changes made to red, green and blue during the
        // fade survive.
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To<float>(get, set, endAlpha, duration);
}

Sequence Tweens::Sequence() {
    auto s = std::make_shared<detail::SequenceCore>();
    // Registered while still empty, so place the contents before the next Update: an empty
    // sequence has zero length, completes there and is killed.
    detail::RegisterTween(s);
    return engine::Sequence(s);
}

int Tweens::Kill(const std::string& id, bool complete) {
    TweenSystem* s = TweenSystem::Current();
    return s ? s->KillById(id, complete) : 0;
}

int Tweens::Kill(const Object* target, bool complete) {
    TweenSystem* s = TweenSystem::Current();
    return s ? s->KillByTarget(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenSystem* s = TweenSystem::Current();
    return s ? s->KillAll(complete) : 0;
}

int Tweens::Complete(const std::string& id, bool withCallbacks) {
    TweenSystem* s = TweenSystem::Current();
    return s ? s->CompleteById(id, withCallbacks) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    TweenSystem* s = TweenSystem::Current();
    return s && s->IsTweening(target);
}

int Tweens::TotalPlayingTweens() {
    TweenSystem* s = TweenSystem::Current();
    return s ? s->TotalPlayingTweens() : 0;
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // Getter and setter are separate closures, so they share the number through a pointer. It
    // holds from until the first step writes it.
    auto value = std::make_shared<float>(from);
    return Tweens::To<float>([value] { return *value; },
                             [value, onValue](float v) {
                                 *value = v;
                                 if (onValue) onValue(v);
                             },
                             to, duration);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // With zero duration the tween completes on the step that uses up its delay, and OnComplete
    // makes the call. Killing it earlier cancels the call, while killing it with complete makes
    // the call at once.
    Tween t = Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f);
    t.SetDelay(delay).SetUpdate(ignoreTimeScale).SetEase(Ease::Linear).OnComplete(std::move(callback));
    return t;
}

}  // namespace engine
