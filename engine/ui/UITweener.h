// The toolkit's tweeners: components that animate one value of their own object (a panel's or widget's
// alpha, the scale, a widget's colour) from `from` to `to` over `duration` seconds after `delay`, played
// forward or in reverse, once, looping or back and forth. An object has at most one tweener of each
// kind: Begin reuses it, so a new alpha tween replaces the running one and starts from the alpha reached.
// Tweeners run on real time unless ignoreTimeScale is off; a Once tweener disables itself at its end.
#pragma once

#include <cmath>
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class UIPanel;
class UIWidget;

class UITweener : public Component {
  public:
    enum class Style { Once, Loop, PingPong };

    UITweener();

    Ease method = Ease::Linear;
    Style style = Style::Once;
    float delay = 0.0f;
    float duration = 1.0f;
    bool ignoreTimeScale = true;
    // Runs each time a Once tweener reaches its end.
    std::function<void()> onFinished;

    // 0 at `from`, 1 at `to`.
    [[nodiscard]] float tweenFactor() const { return mFactor; }
    // The direction of play: positive forward, negative in reverse.
    [[nodiscard]] float amountPerDelta();

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Enables the tweener (its delay counts again when it was stopped) and plays towards one end.
    void Play(bool forward);
    // Back to the start of the current direction, value included; the delay counts again.
    void ResetToBeginning();
    // Applies the value at this factor (eased).
    void Sample(float factor, bool isFinished);

    void Start() override;
    void Update() override;

  protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // The tweener of kind T on go, added when it has none, set to play once from now.
    template <class T>
    static T* Begin(GameObject* go, float duration, float delay) {
        T* comp = go->GetComponent<T>();
        if (!comp) comp = go->AddComponent<T>();
        comp->mFactor = 0.0f;
        comp->duration = duration;
        comp->delay = delay;
        comp->style = Style::Once;
        comp->method = Ease::Linear;
        comp->mAmountPerDelta = std::abs(comp->mAmountPerDelta);
        comp->SetEnabled(true);
        // The delay counts from this call, not from the tweener's first update.
        comp->StartNow();
        return comp;
    }

  private:
    void DoUpdate();
    [[nodiscard]] float Now() const;
    void StartNow();

    bool mStarted = false;
    float mStartTime = 0.0f;
    float mLastTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
};

// The alpha of the object's panel, else of its widget.
class TweenAlpha : public UITweener {
  public:
    float from = 1.0f;
    float to = 1.0f;

    [[nodiscard]] float value() const;
    void value(float alpha);

    // Tweens the object's alpha from its current value to `alpha`; a duration of 0 sets it at once.
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha, float delay = 0.0f);

  protected:
    void OnUpdate(float factor, bool isFinished) override;

  private:
    UIPanel* Panel() const;
    UIWidget* Widget() const;
};

// The object's local scale.
class TweenScale : public UITweener {
  public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    [[nodiscard]] Vector3 value() const { return gameObject()->localScale(); }
    void value(Vector3 scale) { gameObject()->SetLocalScale(scale); }

    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale, float delay = 0.0f);

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The colour of the object's widget.
class TweenColor : public UITweener {
  public:
    Color from = Color::white();
    Color to = Color::white();

    [[nodiscard]] Color value() const;
    void value(Color color);

    static TweenColor* Begin(GameObject* go, float duration, Color color, float delay = 0.0f);

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
