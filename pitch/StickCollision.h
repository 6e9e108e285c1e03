// A goal post: tells the bot's emotes when the ball strikes a post of the bot's goal.
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class StickCollision : public engine::Component, public engine::CollisionListener {
  public:
    bool isGoalP1 = false;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
