// The ball: a 2D rigid body with a circle collider tuned by the gameplay record, with a speed cap that
// raises the drag for a while after a hard kick, a rest rule, an extra drag back toward normal on wall
// contacts, spin of the model, the hide and show pops and the wave hint a few seconds into each turn.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/physics/CollisionListener.h"
#include "pitch/BallSpeedRule.h"

class BallSimulationCollider;
class CapReposition;
class GameInfoManager;
namespace engine {
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class BallController : public engine::Component, public engine::CollisionListener {
  public:
    engine::CircleCollider2D* collider = nullptr;
    engine::Rigidbody2D* rigidbody = nullptr;
    engine::GameObject* shadowBall = nullptr;
    engine::GameObject* geoBall = nullptr;
    engine::GameObject* ballWave = nullptr;
    bool trailOn = false;
    bool isFixedSpeed = false;
    float scaleBall = 1.0f;
    // The scale of the ball's model under the ball's object.
    static constexpr float kGeoScale = 0.65f;
    float factorRotationWall = -5.0f;
    float factorRotationCap = 1.0f;
    float maxRotation = 1080.0f;
    engine::Vector2 lastVelocity;
    float lastSquareMagnitude = 0.0f;
    float zRotationDrag = 5.0f;
    CapReposition* capReposition = nullptr;
    // The ball's twin on the bot's hidden pitch, once that is built.
    engine::Ref<BallSimulationCollider> ballSimulationCollider;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Applies the ball tuning of the game data.
    void Setup();
    // Stops the ball and restores its drag and visuals.
    void Reset();
    void ResetClose();
    // Sends the ball to the pitch centre through its mover: hidden, then shown there timePos + 0.3 s later.
    void Restart(float timePos);
    // A ball found outside the pitch's frame is sent back to the centre.
    void CheckBallInside();
    void BeginTurn();
    void StopBallWave();
    void HideBall(bool force);
    void ShowBall(engine::Vector2 pos);
    void BeginShot() {}
    void AddForce(engine::Vector2 force);
    // The speed cap and the rest rule, first thing of every fixed step.
    void AdjustSpeed();

    [[nodiscard]] bool isStoped() const;
    [[nodiscard]] engine::Vector2 Velocity() const;
    void Velocity(engine::Vector2 v);
    [[nodiscard]] engine::Vector2 Position() const;
    void Position(engine::Vector2 p);
    [[nodiscard]] float Rotation() const;
    void Rotation(float degrees);
    [[nodiscard]] bool IsKinematic() const;
    void IsKinematic(bool kinematic);
    [[nodiscard]] float Mass() const;
    void Mass(float mass);
    [[nodiscard]] float Drag() const;
    void Drag(float drag);
    [[nodiscard]] float AngularDrag() const;
    void AngularDrag(float drag);
    [[nodiscard]] bool ColliderEnabled() const;
    void ColliderEnabled(bool enabled);
    [[nodiscard]] float Radius() const;
    void Radius(float radius);
    [[nodiscard]] float Bounciness() const;
    void Bounciness(float bounciness);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    [[nodiscard]] float rotZ() const { return rotZ_; }
    [[nodiscard]] float paramTimeSpeed() const { return speedRule_.paramTimeSpeed; }
    [[nodiscard]] bool waveShown() const;

  private:
    void FixedTick();
    void SpinVisuals();
    void SubscribeWaveStops(bool subscribe);
    engine::Routine WaveAfterDelay();
    [[nodiscard]] static const GameInfoManager* Data();

    engine::RoutineHandle ballWaveRoutine_;
    BallSpeedRule speedRule_;
    float rotZ_ = 0.0f;
    bool waveSubscribed_ = false;
};
