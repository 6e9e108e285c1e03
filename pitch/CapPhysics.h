// The body of one cap: a 2D rigid body with a circle collider loaded from the character's record, with
// the cap's six combat stats. Every fixed step it samples the velocity and applies the stop rule; every
// contact during a shot becomes the game's rules: the extra kick given to the ball, tackle damage, the
// per-cap events, camera shake and sound. While a character is summoned it pushes the ball and other
// caps out of its way.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/CollisionListener.h"
#include "pitch/FX_TYPE.h"

class CapController;
class CapReposition;
class GoalRespawn;
namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class CapPhysics : public engine::Component, public engine::CollisionListener {
  public:
    // A velocity counts as zero below this squared length (also for the ball and the twins).
    static constexpr float kZeroSqr = 9.99999944e-11f;
    static bool IsZero(engine::Vector2 v) { return v.sqrMagnitude() < kZeroSqr; }
    // Squared speeds of the stop rule: at rest below kStopSqr, run animation off below kRunSqr.
    static constexpr float kStopSqr = 0.1f;
    static constexpr float kRunSqr = 1.5f;
    // Contact speed from which a tackle shows a cartoon effect.
    static constexpr float kCartoonSpeed = 40.0f;
    // The move back of a restart: seconds per leg and the wait before it.
    static constexpr float kRestartLegTime = 1.0f;
    static constexpr float kRestartDelay = 1.0f;

    engine::CircleCollider2D* collider = nullptr;
    Structs::CapSize CapSize = Structs::CapSize::Small;
    float Force = 0.0f;
    float ShotBall = 0.0f;
    float HitPlayer = 0.0f;
    float ResistencePlayer = 0.0f;
    float Defense = 0.0f;
    float AbilityEffect = 0.0f;
    engine::Rigidbody2D* rigidbody = nullptr;
    CapController* capController = nullptr;
    engine::Vector2 lastVelocity;
    float lastSquareMagnitude = 0.0f;
    float lastDamage = 0.0f;
    bool isHitBall = false;
    bool isHitPlayer = false;
    bool isHitBorder = false;
    bool isInGoal = false;
    engine::Ref<GoalRespawn> goalRespawn;
    CapReposition* capReposition = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Setup() { LoadCardStat(); }
    // Copies the cap's character record into the body and the stats.
    void LoadCardStat();
    [[nodiscard]] bool isStoped() const { return IsZero(lastVelocity); }
    void AdjustSpeed();
    // Stops the body and clears the per-shot state.
    void ResetCap();
    // Puts the cap at its side's initial position.
    void ResetClose();
    // Walks the cap back to a position through its mover (run animation on, aim reset on arrival);
    // nothing happens when it already stands there.
    void Restart(engine::Vector2 position, float rotation);
    void AddStat(Structs::Stats buffStat, float amount);
    void AddStatAmount(Structs::Stats buffStat, float amount);
    // In the continuous force mode: the velocity changes by force * dt / mass over the next step.
    void AddForce(engine::Vector2 force);

    [[nodiscard]] bool ColliderEnabled() const;
    void ColliderEnabled(bool enabled);
    [[nodiscard]] float Radius() const;
    void Radius(float radius);
    [[nodiscard]] engine::Vector2 Position() const;
    void Position(engine::Vector2 position);
    [[nodiscard]] float Rotation() const;
    void Rotation(float degrees);
    [[nodiscard]] engine::Vector2 Velocity() const;
    void Velocity(engine::Vector2 velocity);
    [[nodiscard]] bool IsKinematic() const;
    void IsKinematic(bool kinematic);
    [[nodiscard]] float Mass() const;
    void Mass(float mass);
    [[nodiscard]] float Drag() const;
    void Drag(float drag);
    [[nodiscard]] float AngularDrag() const;
    void AngularDrag(float drag);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // Tackles struck in the current shot.
    [[nodiscard]] int32_t capsHitted() const { return capsHitted_; }
    // Shakes the match camera while it is at its base size (also for the bodies the caps' abilities throw).
    static void ShakeCamera(float strength);

  protected:
    // The fixed-step tick: samples the velocity, runs the stop rule in the states that have it.
    virtual void FixedTick();
    void SampleVelocity();
    void TurnAfterWall();
    // Effects at the first contact point; a hit shows a cartoon effect (either of two) from `cartoonAt` up.
    static void PlayEffect(FX_TYPE type, const engine::Collision2D& collision, engine::Vector2 fallback);
    static void PlayHitEffect(float speed, float cartoonAt, const engine::Collision2D& collision,
                              engine::Vector2 fallback);

  private:
    void SummonPush(const engine::Collision2D& collision);
    void ShotContact(const engine::Collision2D& collision);
    void HitReaction(CapPhysics* other, float s, const engine::Collision2D& collision);
    void SetRunAnimation(bool run);
    // A kinematic cap shows that it did not give way.
    void PlayInmovable();

    int32_t capsHitted_ = 0;
};
