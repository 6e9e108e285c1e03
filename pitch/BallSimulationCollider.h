// The twin of the ball on the bot's hidden pitch: the real ball's body with its speed cap, rest rule
// and wall drag, stepped by hand by the bot. Contacts with cap twins and walls are counted in the record
// of its own hidden pitch.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/CollisionListener.h"
#include "pitch/BallSpeedRule.h"

class BallController;
class SimulationPitch;
namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class BallSimulationCollider : public engine::Component, public engine::CollisionListener {
  public:
    engine::CircleCollider2D* collider = nullptr;
    engine::Rigidbody2D* rigidbody = nullptr;
    engine::Ref<BallController> ballController;
    // The hidden pitch holding this twin (an ancestor of it).
    SimulationPitch* pitch = nullptr;
    engine::Vector2 lastVelocity;
    float lastSquareMagnitude = 0.0f;
    bool isFixedSpeed = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Copies the real ball's body and puts the twin at rest.
    void ActivateCollider();
    void DeactivateCollider();
    // Puts the twin on the real ball's position with its radius.
    void ResetPosition();
    // At rest with the normal drag and no speed cap running.
    void Reset();
    // The speed cap and the rest rule of the real ball.
    void AdjustSpeed();
    void AddForce(engine::Vector2 force);

    [[nodiscard]] engine::Vector2 Velocity() const;
    void Velocity(engine::Vector2 v);
    [[nodiscard]] engine::Vector2 Position() const;
    [[nodiscard]] float Drag() const;
    void Drag(float drag);
    [[nodiscard]] float timeFixedSpeed() const { return speedRule_.timeFixedSpeed; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void FixedTick();
    void CopyBody();

    BallSpeedRule speedRule_;
};
