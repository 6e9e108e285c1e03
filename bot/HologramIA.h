// The copy of a hologram on a hidden pitch: a body nothing pushes, solid where the real hologram stands at
// the start of each simulated shot. When its owner's twin is shot it stands at the twin's place, solid
// half a second later; a cap twin or the ball twin touching it during the simulated shot makes it go. A
// copy that is not solid waits far off the pitch, so the stepping threads switch no collider.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/CollisionListener.h"

class CapSimulationCollider;
class SimulationPitch;
namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class HologramIA : public engine::Component, public engine::CollisionListener {
  public:
    // Steps of 0.02 s from the copy's appearance to its being solid.
    static constexpr int32_t kSolidSteps = 25;

    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* circleCollider = nullptr;
    // The owner's twin.
    engine::Ref<CapSimulationCollider> cap;
    bool isActived = false;
    // The hologram ability's level (the dash passes copies of a level not above its own).
    int32_t level = 1;

    // Every hologram copy on a hidden pitch.
    static std::vector<HologramIA*> InWorld(const SimulationPitch& world);

    // Stands solid at a place, or waits off the pitch.
    void StandAt(engine::Vector2 position);
    void Park();
    // Appears at a place and is solid kSolidSteps steps later.
    void AppearAt(engine::Vector2 position);
    // One step of its hidden pitch.
    void Step();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    engine::Vector2 pending_;
    int32_t stepsToSolid_ = 0;
};
