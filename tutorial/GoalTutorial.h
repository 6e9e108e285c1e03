// The trigger inside a goal mouth of the drill: a ball entering it is slowed by five times the game's ball
// drag and raises the hub's drill goal event for the side whose goal it is.
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class GoalTutorial : public engine::Component, public engine::CollisionListener {
  public:
    static constexpr float kDragFactor = 5.0f;

    // A ball entering this goal is a goal of the player's side (the goal the player shoots at).
    bool isGoalP1 = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
