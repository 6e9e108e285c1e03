// The animated hint hand of the tutorial screens and the chest slots: it shows the player what to do next
// by looping one of four animations until it is stopped: a tap on a spot, a drag from one spot to another
// (optionally carrying a card), a drag that also drives a cap's aiming arrow, and a sideways slide. The
// hand knows nothing of the tutorial's progress: callers place it, start a loop and stop it again.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class UIWidget;
}  // namespace engine
class CapController;
class UISpriteMOD;

class HandTutorial : public engine::Component {
  public:
    static constexpr const char* kSpriteBase = "handTutorial_base";
    static constexpr const char* kSpriteClick = "handTutorial_click";
    // The hand's rest angle, and the angle it turns back to after a tap.
    static constexpr float kRestAngle = -30.0f;
    static constexpr float kAfterTapAngle = -10.0f;
    // The aim-driving hint swings this far to each side of its end point.
    static constexpr float kSwing = 100.0f;

    // The whole hand: its local position is where the hand is, its alpha fades everything under it.
    engine::Ref<engine::UIWidget> handContainer;
    // The hand picture (turned about z, open or pressing), the press flash and the shadow; any may be
    // missing (the chest slots' hands are a single picture).
    engine::Ref<UISpriteMOD> hand;
    engine::Ref<engine::UIWidget> handClick;
    engine::Ref<engine::UIWidget> handShadow;
    // The card picture the drag-with-card hint carries.
    engine::Ref<engine::GameObject> cardHand;

    // The tap hint where the hand already is, after `delay` seconds in every cycle.
    void SetHandClick(float delay);
    // The drag hint from posInit to posEnd, with the card picture when hasCard.
    void SetHandDrag(engine::Vector3 posInit, engine::Vector3 posEnd, bool hasCard);
    // The drag hint that also drives cap's aiming arrow, with a swing to each side at the end.
    void SetHandDragExtraDrag(engine::Vector3 posInit, engine::Vector3 posEnd, CapController* cap);
    // The slide hint from posInit to posEnd.
    void SetHandSlide(engine::Vector3 posInit, engine::Vector3 posEnd);

    // Stop a running loop where it is (the hand stays as it was left).
    void KillTweenClick();
    void KillTweenDrag();
    void KillTweenSlide();
    void KillAllTween();
    // The hand's alpha 0 at once; running loops are not stopped.
    void ForceHide();
    // Fades the hand out in 0.3 s; running loops are not stopped.
    void HideHand();

    [[nodiscard]] bool isClicking() const { return handSeqClick.IsActive(); }
    [[nodiscard]] bool isDragging() const { return handSeqShot.IsActive(); }
    [[nodiscard]] bool isSliding() const { return handSeqSlide.IsActive(); }
    // Where the running drag or slide hint goes from and to (what a finger following it would do).
    [[nodiscard]] engine::Vector3 dragFrom() const { return dragFrom_; }
    [[nodiscard]] engine::Vector3 dragTo() const { return dragTo_; }

  private:
    enum class Kind { Click, Drag, Slide };
    void Prepare(Kind kind, bool place, engine::Vector3 posInit);
    engine::Tween Fade(engine::UIWidget* widget, float to, float seconds);
    engine::Tween Turn(float degrees, float seconds);
    engine::Tween MoveTo(engine::Vector3 to, float seconds);
    void ShowSprite(const char* name);

    engine::Sequence handSeqClick;
    engine::Sequence handSeqShot;
    engine::Sequence handSeqSlide;
    engine::Vector3 dragFrom_;
    engine::Vector3 dragTo_;
};
