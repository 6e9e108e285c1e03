// The trigger area inside a goal mouth. A ball entering it slows to a quarter of its speed and raises
// the goal event for this device's side; caps entering it are followed, and while they move in the
// shooting phase they are flagged when they lie inside the goal area for their size, so the match scene
// can move them out after the shot.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/CollisionListener.h"

class CapController;
class GoalRespawn;

class Goal : public engine::Component, public engine::CollisionListener {
  public:
    // The ball slows to this share of its velocity on entry.
    static constexpr float kBallSlowdown = 0.25f;

    // A ball entering this goal is a goal for side 1; otherwise for side 2.
    bool isGoalP1 = false;
    engine::Ref<GoalRespawn> areaRespawn;
    // Width and height of the goal area for each cap size, centred on the goal's local position.
    engine::Vector2 areaSmall;
    engine::Vector2 areaMedium;
    engine::Vector2 areaBig;
    // Caps inside the trigger, without repeats; weak, since a cap may be destroyed inside it.
    std::vector<engine::Ref<CapController>> listCapsAffected;

    void OnEnable() override;
    void OnDisable() override;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // Whether `cap` lies inside the area for its size (bounds included), in the goal's parent frame.
    [[nodiscard]] bool IsInsideArea(const CapController* cap) const;

  private:
    void FixedTick();
};
