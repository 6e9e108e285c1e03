/*
 * The twin is slowed first, even with no pitch set; only the record needs one. The 0.25 has to
 * equal Goal::kBallSlowdown, or simulated shots would drift from real ones.
 */
#include "pitch/GoalIA.h"

#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/SimulationPitch.h"

void GoalIA::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag(Structs::TagBall)) return;
    if (auto* ball = other->gameObject()->GetComponentInParent<BallSimulationCollider>()) {
        ball->Velocity(ball->Velocity() * 0.25f);
    }
    if (!pitch) return;
    if (isGoalP1) {
        pitch->record.ownGoalSimulated = true;
    } else {
        pitch->record.goalSimulated = true;
    }
}
