/*
 * Advances a factor between 0 and 1 by elapsed time and hands its eased value to OnUpdate, where
 * each kind blends from and to. The sign of mAmountPerDelta holds the direction, and the style
 * decides what happens when the factor passes an end. The static Begin functions restart a
 * tweener, then read the current value as from, so a replaced tween continues without a jump.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UITweener::UITweener() {
    EnableTicks(kTickUpdate);
}

float UITweener::amountPerDelta() {
    if (duration == 0.0f) return 1000.0f;
    if (mDuration != duration) {
        mDuration = duration;
        // Recomputed only when duration changes, keeping the sign so that a reversed tween stays
        // reversed: a duration of 0.5 gives 2 or -2 per second.
        mAmountPerDelta = std::abs(1.0f / duration) * (mAmountPerDelta < 0.0f ? -1.0f : 1.0f);
    }
    return mAmountPerDelta;
}

void UITweener::Start() {
    DoUpdate();
}

void UITweener::Update() {
    DoUpdate();
}

float UITweener::Now() const {
    return ignoreTimeScale ? Time::unscaledTime() : Time::time();
}

void UITweener::StartNow() {
    mStarted = true;
    mStartTime = Now() + delay;
    // Starting mLastTime at the end of the delay keeps the delay out of the first step: begun at
    // 10 with a delay of 0.5, an update at 10.6 advances by 0.1.
    mLastTime = mStartTime;
}

void UITweener::DoUpdate() {
    const float time = Now();
    if (!mStarted) StartNow();
    if (time < mStartTime) return;
    // Time since the last update (or the start); a second update in one frame adds nothing.
    const float delta = time - std::max(mLastTime, mStartTime);
    mLastTime = time;
    mFactor += duration == 0.0f ? 1.0f : amountPerDelta() * delta;
    if (style == Style::Loop) {
        // Keeps the overshoot, so 1.25 continues at 0.25 and the loop's pace holds.
        if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1.0f) {
            // Reflects the overshoot back from the end: 1.25 becomes 0.75, and play turns round.
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }
    if (style == Style::Once && (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f)) {
        mFactor = Mathf::Clamp01(mFactor);
        Sample(mFactor, true);
        // Disabled before the callback, so a Play call inside onFinished finds the tweener stopped
        // and restarts it with its delay.
        SetEnabled(false);
        if (onFinished) onFinished();
    } else {
        Sample(mFactor, false);
    }
}

void UITweener::Play(bool forward) {
    // Goes through amountPerDelta() so that a changed duration is taken in before the sign is set.
    // The factor is left alone, so reversing midway turns back from the value reached.
    mAmountPerDelta = std::abs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    if (!enabled()) {
        SetEnabled(true);
        mStarted = false;
    }
    // A tweener whose object is inactive waits for it; its first update then counts the delay.
    if (isActiveAndEnabled()) DoUpdate();
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    // Reverse play starts at the to end, hence 1.
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    const float t = Mathf::Clamp01(factor);
    // The factor is clamped before easing, but the eased result is passed on as it comes.
    OnUpdate(EaseEvaluate(method, t), isFinished);
}

// ---- alpha ----

UIPanel* TweenAlpha::Panel() const {
    return gameObject()->GetComponent<UIPanel>();
}

UIWidget* TweenAlpha::Widget() const {
    return gameObject()->GetComponent<UIWidget>();
}

float TweenAlpha::value() const {
    // The panel takes precedence over a widget on the same object, for reading and writing alike.
    if (UIPanel* p = Panel()) return p->alpha();
    if (UIWidget* w = Widget()) return w->alpha();
    return 1.0f;
}

void TweenAlpha::value(float alpha) {
    if (UIPanel* p = Panel()) {
        p->alpha(alpha);
    } else if (UIWidget* w = Widget()) {
        w->alpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float factor, bool) {
    value(from + (to - from) * factor);
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha, float delay) {
    TweenAlpha* comp = UITweener::Begin<TweenAlpha>(go, duration, delay);
    comp->from = comp->value();
    comp->to = alpha;
    // Applies the end value at once, ignoring the delay, and onFinished does not run on this path.
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}

// ---- scale ----

void TweenScale::OnUpdate(float factor, bool) {
    value(from + (to - from) * factor);
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale, float delay) {
    TweenScale* comp = UITweener::Begin<TweenScale>(go, duration, delay);
    comp->from = comp->value();
    comp->to = scale;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}

// ---- colour ----

Color TweenColor::value() const {
    UIWidget* w = gameObject()->GetComponent<UIWidget>();
    return w ? w->color() : Color::white();
}

void TweenColor::value(Color color) {
    if (UIWidget* w = gameObject()->GetComponent<UIWidget>()) w->color(color);
}

void TweenColor::OnUpdate(float factor, bool) {
    value(Color(from.r + (to.r - from.r) * factor, from.g + (to.g - from.g) * factor,
                from.b + (to.b - from.b) * factor, from.a + (to.a - from.a) * factor));
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color, float delay) {
    TweenColor* comp = UITweener::Begin<TweenColor>(go, duration, delay);
    comp->from = comp->value();
    comp->to = color;
    if (duration <= 0.0f) {
        comp->Sample(1.0f, true);
        comp->SetEnabled(false);
    }
    return comp;
}

}  // namespace engine
