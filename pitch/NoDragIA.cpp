/*
 * Entry and exit mirror NoDrag on a BallSimulationCollider, with the amount removed kept in this
 * zone's own dragBall_. The limits come from NoDrag's constants, but the formula is written out
 * here, so a change to either must be made in both.
 */
#include "pitch/NoDragIA.h"

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/NoDrag.h"

namespace {

BallSimulationCollider* BallOf(engine::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag(Structs::TagBall)) return nullptr;
    return other->gameObject()->GetComponentInParent<BallSimulationCollider>();
}

}  // namespace

void NoDragIA::OnTriggerEnter2D(engine::Collider2D* other) {
    BallSimulationCollider* ball = BallOf(other);
    if (!ball || ball->lastVelocity.sqrMagnitude() > NoDrag::kMaxEntrySqr) return;
    // The same arithmetic as the real corner, so the twin's drag matches to the bit.
    const float drag = ball->Drag();
    // A drag of 0.8 stores 0.28 and leaves 0.52; the exit adds the 0.28 back.
    dragBall_ = drag + (-NoDrag::kDragFactor * drag);
    ball->Drag(drag - dragBall_);
}

void NoDragIA::OnTriggerExit2D(engine::Collider2D* other) {
    BallSimulationCollider* ball = BallOf(other);
    if (!ball) return;
    if (ball->Drag() < 1.0f) ball->Drag(ball->Drag() + dragBall_);
    dragBall_ = 0.0f;
}
