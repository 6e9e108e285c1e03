#include "pitch/GoalIA.h"

#include "bot/IAOfensive.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "pitch/BallSimulationCollider.h"

void GoalIA::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject() || !other->gameObject()->CompareTag(Structs::TagBall)) return;
    if (auto* ball = other->gameObject()->GetComponentInParent<BallSimulationCollider>()) {
        ball->Velocity(ball->Velocity() * 0.25f);
    }
    if (isGoalP1) {
        IAOfensive::CastSimulatedOwnGoal();
    } else {
        IAOfensive::CastSimulatedGoal();
    }
}
