// The boomerang a cap throws instead of moving: it carries the owner's shot, hits the ball and caps as the
// owner would (on the owner's behalf, raising the owner's events), and flies back after `maxHitsNumber`
// contacts of any kind, or once it has slowed down in the shot.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/CollisionListener.h"

class AbilityBoomerang;
class CapController;
namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class Boomerang : public engine::Component, public engine::CollisionListener {
  public:
    static constexpr float kRadius = 0.6f;
    // Below this squared speed in the shot it flies back.
    static constexpr float kReturnSqrSpeed = 0.75f;

    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* circleCollider = nullptr;
    float Force = 0.0f;
    float ShotBall = 0.0f;
    float HitPlayer = 0.0f;
    engine::Ref<CapController> capController;
    float lastSquareMagnitude = 0.0f;
    engine::Vector2 lastVelocity;
    bool isHitBall = false;
    int capsHitted = 0;
    int maxHitsNumber = 0;
    int hitsNumber = 0;
    engine::Ref<AbilityBoomerang> ability;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Setup(CapController* cap, int amount, AbilityBoomerang* abilityBoomerang);
    void ResetBoomerang();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void FixedStep();
};
