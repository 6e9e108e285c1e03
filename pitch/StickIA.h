// A goal post of the bot's hidden pitch: the ball twin striking a post of side 2's goal is a post hit.
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class SimulationPitch;

class StickIA : public engine::Component, public engine::CollisionListener {
  public:
    bool isGoalP1 = false;
    // The hidden pitch holding this twin (an ancestor of it).
    SimulationPitch* pitch = nullptr;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
