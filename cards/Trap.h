// A trap laid where a cap stood: half a second after it is laid, the first cap of the other side that
// enters it is stopped dead and loses `damage` stamina (no knock-out check), and the trap is gone.
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class CapController;
namespace engine {
class CircleCollider2D;
}

class Trap : public engine::Component, public engine::CollisionListener {
  public:
    static constexpr float kRadius = 1.0f;

    engine::CircleCollider2D* circleCollider = nullptr;
    engine::Ref<CapController> capController;
    float waitTime = 0.5f;
    float damage = 0.0f;

    void Awake() override;
    // Lays the trap at the cap's place, on its layer; it arms after waitTime.
    void Setup(CapController* cap, float amount);
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    engine::Routine Arm();
};
