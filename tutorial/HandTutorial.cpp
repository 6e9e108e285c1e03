/*
 * Builds each hint as an endlessly looping sequence over the hand's parts, with its steps inserted
 * at set times. A Set method checks the container, has Prepare put the parts in their starting
 * state and make a fresh sequence, then inserts its steps. There is one sequence per kind, and
 * both drag hints share handSeqShot, so starting one replaces the other. Starting a kind doesn't
 * stop the loops of the other kinds; that is left to the caller.
 */
#include "tutorial/HandTutorial.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIWidget.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "ui/UISpriteMOD.h"

namespace {

// The drag phase the aim-driving hint feeds the cap (a finger that moves).
constexpr int32_t kPhaseUpdated = 2;

}  // namespace

engine::Tween HandTutorial::Fade(engine::UIWidget* widget, float to, float seconds) {
    // A missing part gets an idle tween of the same length, so the callers can insert and chain
    // without testing each part.
    if (!widget) return engine::Tweens::Float(0.0f, 0.0f, seconds, [](float) {});
    return engine::DOFade(widget, to, seconds);
}

engine::Tween HandTutorial::Turn(float degrees, float seconds) {
    engine::GameObject* picture = hand ? hand->gameObject() : nullptr;
    if (!picture) return engine::Tweens::Float(0.0f, 0.0f, seconds, [](float) {});
    return engine::DOLocalRotate(picture, degrees, seconds);
}

engine::Tween HandTutorial::MoveTo(engine::Vector3 to, float seconds) {
    return engine::DOLocalMove(handContainer->gameObject(), to, seconds);
}

void HandTutorial::ShowSprite(const char* name) {
    if (UISpriteMOD* picture = hand.get()) picture->spriteName(name);
}

void HandTutorial::Prepare(Kind kind, bool place, engine::Vector3 posInit) {
    if (engine::GameObject* card = cardHand.get()) card->SetActive(false);
    // place is false only for the tap hint, which plays where the hand already is and also
    // switches this object on; the drag and slide hints don't switch it on.
    if (place) {
        handContainer->gameObject()->SetLocalPosition(posInit);
    } else {
        gameObject()->SetActive(true);
    }
    if (UISpriteMOD* picture = hand.get()) {
        picture->gameObject()->SetLocalRotation(kRestAngle);
        picture->spriteName(kSpriteBase);
    }
    handContainer->alpha(0.0f);
    if (handClick) handClick->alpha(0.0f);
    if (handShadow) handShadow->alpha(0.0f);
    engine::Sequence& seq = kind == Kind::Click  ? handSeqClick
                            : kind == Kind::Drag ? handSeqShot
                                                 : handSeqSlide;
    // Without this the old loop would go on animating the same parts beside the new one.
    seq.Kill();
    seq = engine::Tweens::Sequence();
    seq.SetLoops(-1, engine::LoopType::Restart);
    seq.SetTarget(gameObject());
}

void HandTutorial::SetHandClick(float delay) {
    if (!handContainer) return;
    Prepare(Kind::Click, false, {});
    engine::Ref<HandTutorial> self(this);
    engine::Sequence& s = handSeqClick;
    // The delay is part of the sequence, so it repeats in every cycle: with a delay of 1 s the
    // hand starts to appear at 1.0, presses at 1.5, and the cycle ends at 2.4 s. A negative delay
    // counts as 0.
    const float d = delay > 0.0f ? delay : 0.0f;
    s.AppendInterval(d);
    s.Insert(d + 0.0f, Fade(handContainer.get(), 1.0f, 0.3f));
    s.Insert(d + 0.3f, Turn(0.0f, 0.3f));
    s.Insert(d + 0.3f, Fade(handShadow.get(), 1.0f, 0.3f));
    s.InsertCallback(d + 0.5f, [self] {
        if (self) self->ShowSprite(kSpriteClick);
    });
    s.Insert(d + 0.6f, Fade(handClick.get(), 1.0f, 0.2f));
    s.Insert(d + 1.1f, Fade(handContainer.get(), 0.0f, 0.3f).OnComplete([self] {
        if (self) self->ShowSprite(kSpriteBase);
    }));
    s.Insert(d + 1.2f, Fade(handClick.get(), 0.0f, 0.2f));
    // By now the container has faded out, so the angle and the shadow are reset unseen.
    s.InsertCallback(d + 1.4f, [self] {
        if (!self) return;
        if (self->hand) self->hand->gameObject()->SetLocalRotation(kAfterTapAngle);
        if (self->handShadow) self->handShadow->alpha(0.0f);
    });
}

void HandTutorial::SetHandDrag(engine::Vector3 posInit, engine::Vector3 posEnd, bool hasCard) {
    if (!handContainer) return;
    Prepare(Kind::Drag, true, posInit);
    dragFrom_ = posInit;
    dragTo_ = posEnd;
    engine::GameObject* card = cardHand.get();
    if (hasCard && card) {
        card->SetActive(true);
        // Killing an earlier loop in mid punch can leave the card scaled, so it is set back to
        // one.
        card->SetLocalScale(engine::Vector3::one());
    }
    engine::Ref<HandTutorial> self(this);
    engine::Sequence& s = handSeqShot;
    s.Insert(0.0f, Fade(handContainer.get(), 1.0f, 0.3f));
    s.Insert(0.3f, Turn(0.0f, 0.3f));
    s.Insert(0.3f, Fade(handShadow.get(), 1.0f, 0.3f));
    s.InsertCallback(0.4f, [self] {
        if (self) self->ShowSprite(kSpriteClick);
    });
    s.Insert(0.5f, Fade(handClick.get(), 1.0f, 0.3f));
    if (hasCard && card) s.Insert(0.5f, engine::DOPunchScale(card, {0.3f, 0.3f, 0.3f}, 0.2f, 0, 1.0f));
    // The open hand returns only on arrival at 1.9 s, so the pressing picture is shown for the
    // whole move.
    s.Insert(0.9f, MoveTo(posEnd, 1.0f).OnComplete([self] {
        if (self) self->ShowSprite(kSpriteBase);
    }));
    s.Insert(1.8f, Fade(handClick.get(), 0.0f, 0.2f));
    s.Insert(1.9f, Turn(kRestAngle, 0.3f));
    s.Insert(1.9f, Fade(handShadow.get(), 0.0f, 0.3f));
    s.Insert(2.2f, Fade(handContainer.get(), 0.0f, 0.3f));
    // The jump back comes at the moment the fade-out ends (2.2 + 0.3 s), so it isn't seen.
    s.InsertCallback(2.5f, [self, posInit] {
        if (self && self->handContainer) self->handContainer->gameObject()->SetLocalPosition(posInit);
    });
}

void HandTutorial::SetHandDragExtraDrag(engine::Vector3 posInit, engine::Vector3 posEnd, CapController* cap) {
    if (!handContainer) return;
    Prepare(Kind::Drag, true, posInit);
    dragFrom_ = posInit;
    dragTo_ = posEnd;
    const engine::Vector3 start = handContainer->gameObject()->localPosition();
    engine::Ref<HandTutorial> self(this);
    engine::Ref<CapController> capRef(cap);
    // Every update of the four moves aims the cap as if a finger dragged it from the start point.
    auto drive = [self, capRef, start] {
        // Any of these may be gone while the loop still runs, so each update tests them again.
        if (!self || !capRef || !capRef->capDirection || !self->handContainer) return;
        const engine::Vector3 at = self->handContainer->gameObject()->localPosition();
        capRef->capDirection->DoManagerDirection(kPhaseUpdated, {start.x, start.y}, {at.x, at.y}, false);
    };
    const engine::Vector3 swing(kSwing, 0.0f, 0.0f);
    engine::Sequence& s = handSeqShot;
    s.Insert(0.0f, Fade(handContainer.get(), 1.0f, 0.3f));
    s.Insert(0.3f, Turn(0.0f, 0.3f));
    s.Insert(0.3f, Fade(handShadow.get(), 1.0f, 0.3f));
    s.InsertCallback(0.4f, [self] {
        if (self) self->ShowSprite(kSpriteClick);
    });
    s.Insert(0.5f, Fade(handClick.get(), 1.0f, 0.3f));
    s.Insert(0.9f, MoveTo(posEnd, 1.0f).OnUpdate(drive));
    // The swing keeps one average speed: 100 units in 0.5 s, 200 in 1 s, then 100 in 0.5 s. With
    // posEnd.x = 50 the hand goes to -50, to 150 and back to 50, aiming the cap all the way.
    s.Insert(1.9f, MoveTo(posEnd - swing, 0.5f).OnUpdate(drive));
    s.Insert(2.4f, MoveTo(posEnd + swing, 1.0f).OnUpdate(drive));
    s.Insert(3.4f, MoveTo(posEnd, 0.5f).OnUpdate(drive).OnComplete([self] {
        if (self) self->ShowSprite(kSpriteBase);
    }));
    s.Insert(3.8f, Fade(handClick.get(), 0.0f, 0.2f));
    s.Insert(3.9f, Turn(kRestAngle, 0.3f));
    s.Insert(3.9f, Fade(handShadow.get(), 0.0f, 0.3f));
    s.Insert(4.2f, Fade(handContainer.get(), 0.0f, 0.3f));
    s.InsertCallback(4.5f, [self, posInit] {
        if (self && self->handContainer) self->handContainer->gameObject()->SetLocalPosition(posInit);
    });
}

void HandTutorial::SetHandSlide(engine::Vector3 posInit, engine::Vector3 posEnd) {
    if (!handContainer) return;
    Prepare(Kind::Slide, true, posInit);
    dragFrom_ = posInit;
    dragTo_ = posEnd;
    engine::Ref<HandTutorial> self(this);
    engine::Sequence& s = handSeqSlide;
    s.Insert(0.0f, Fade(handContainer.get(), 1.0f, 0.3f));
    s.Insert(0.3f, Turn(0.0f, 0.3f));
    s.Insert(0.6f, MoveTo(posEnd, 0.5f));
    // The hand starts turning back at 0.8 s, while the move still runs; the move ends at 1.1 s,
    // when the fade begins.
    s.Insert(0.8f, Turn(kRestAngle, 0.3f));
    s.Insert(1.1f, Fade(handContainer.get(), 0.0f, 0.3f));
    s.InsertCallback(1.4f, [self, posInit] {
        if (self && self->handContainer) self->handContainer->gameObject()->SetLocalPosition(posInit);
    });
}

void HandTutorial::KillTweenClick() {
    handSeqClick.Kill();
}

void HandTutorial::KillTweenDrag() {
    // Stops the aim-driving hint as well, since it runs in the same sequence.
    handSeqShot.Kill();
}

void HandTutorial::KillTweenSlide() {
    handSeqSlide.Kill();
}

void HandTutorial::KillAllTween() {
    KillTweenDrag();
    KillTweenClick();
    KillTweenSlide();
}

void HandTutorial::ForceHide() {
    if (engine::UIWidget* container = handContainer.get()) container->alpha(0.0f);
}

void HandTutorial::HideHand() {
    // This fade belongs to none of the three sequences, so KillAllTween doesn't stop it. A loop
    // still running goes on setting the same alpha, so stop the loop first if the hand is to stay
    // hidden.
    if (engine::UIWidget* container = handContainer.get()) engine::DOFade(container, 0.0f, 0.3f);
}
