/*
 * Entry takes a share of the ball's drag and keeps it in dragBall_; exit hands it back and zeroes
 * the field.
 */
#include "pitch/NoDrag.h"

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "pitch/BallController.h"

namespace {

BallController* BallOf(engine::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag(Structs::TagBall)) return nullptr;
    return other->gameObject()->GetComponentInParent<BallController>();
}

}  // namespace

void NoDrag::OnTriggerEnter2D(engine::Collider2D* other) {
    BallController* ball = BallOf(other);
    if (!ball || ball->lastVelocity.sqrMagnitude() > kMaxEntrySqr) return;
    const float drag = ball->Drag();
    // This is the part removed, not the part kept: a drag of 1.0 stores 0.35 and leaves the ball
    // 0.65.
    dragBall_ = drag + (-kDragFactor * drag);
    ball->Drag(drag - dragBall_);
}

void NoDrag::OnTriggerExit2D(engine::Collider2D* other) {
    BallController* ball = BallOf(other);
    if (!ball) return;
    // After an entry that was too fast dragBall_ is 0, so this adds nothing.
    if (ball->Drag() < 1.0f) ball->Drag(ball->Drag() + dragBall_);
    dragBall_ = 0.0f;
}
