// A goal of the bot's hidden pitch: the ball twin entering it slows down and its pitch records a goal
// (isGoalP1 false) or an own goal (isGoalP1 true: the bot plays side 2).
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class SimulationPitch;

class GoalIA : public engine::Component, public engine::CollisionListener {
  public:
    bool isGoalP1 = false;
    // The hidden pitch holding this twin (an ancestor of it).
    SimulationPitch* pitch = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
