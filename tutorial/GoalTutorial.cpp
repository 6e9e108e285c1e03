/*
 * Reacts to colliders entering a goal mouth: the ball tag decides what counts, and the goal event
 * goes out even when no BallController or game data is found to slow the ball.
 */
#include "tutorial/GoalTutorial.h"

#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "pitch/BallController.h"

void GoalTutorial::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->CompareTag(Structs::TagBall)) return;
    if (auto* ball = object->GetComponentInParent<BallController>()) {
        if (const GameInfoManager* data = GameInfoManager::Instance()) {
            // With a ballDrag of 0.5 the ball is given 2.5.
            ball->Drag(kDragFactor * data->gameplayStat.ballDrag);
        }
    }
    EventsManager::CastDoGoalTutorial(isGoalP1);
}
