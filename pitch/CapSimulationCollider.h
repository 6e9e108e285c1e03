// The twin of one cap on the bot's hidden pitch: a body with the real cap's radius, mass and drags that
// the bot puts in the real cap's place, pushes and steps by hand. It applies the real cap's rest rule
// and ball kick, and instead of raising game events it counts contacts and reports ball touches into
// the record of its own hidden pitch.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/physics/CollisionListener.h"

class CapPhysics;
class SimulationPitch;
namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class CapSimulationCollider : public engine::Component, public engine::CollisionListener {
  public:
    engine::CircleCollider2D* collider = nullptr;
    engine::Rigidbody2D* rigidbody = nullptr;
    engine::Ref<CapPhysics> capPhysics;
    // The hidden pitch holding this twin (an ancestor of it).
    SimulationPitch* pitch = nullptr;
    engine::Vector2 lastVelocity;
    float lastSquareMagnitude = 0.0f;
    // The force of the last simulated shot.
    engine::Vector2 shootDirection;
    engine::Event<> OnShot;
    engine::Event<> OnDefense;
    engine::Event<> OnStopPlayer;
    engine::Event<> OnResetPosition;
    // The twin being shot touched the ball for the first time in this shot.
    engine::Event<> OnHitBall;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Copies the real cap's body and puts the twin at rest.
    void ActivateCollider();
    void DeactivateCollider();
    // Puts the twin in the real cap's state: pose, kinematic flag, mass, drags, radius; at rest.
    void ResetPosition();
    void DoShot(engine::Vector2 dragForce);
    void DoDefense(engine::Vector2 force);
    void AddForce(engine::Vector2 force);
    // The rest rule: a moving twin below the stop speed is stopped.
    void AdjustSpeed();
    void ResetCap();

    [[nodiscard]] bool isHitBall() const { return isHitBall_; }
    [[nodiscard]] bool IsKinematic() const;
    void IsKinematic(bool kinematic);
    [[nodiscard]] float Drag() const;
    void Drag(float drag);
    [[nodiscard]] float Radius() const;
    void Radius(float radius);
    [[nodiscard]] engine::Vector2 Position() const;
    [[nodiscard]] engine::Vector2 Velocity() const;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void FixedTick();
    void SampleVelocity();
    void CopyBody();
    void BallTouch(class BallSimulationCollider* ball);

    bool isHitBall_ = false;
};
