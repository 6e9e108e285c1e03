// A goal of the bot's hidden pitch: the ball twin entering it slows down and the bot hears of a goal
// (isGoalP1 false) or an own goal (isGoalP1 true: the bot plays side 2).
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class GoalIA : public engine::Component, public engine::CollisionListener {
  public:
    bool isGoalP1 = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
