/*
 * Turns the motion and contacts of a cap's rigid body into match behaviour. The fixed tick samples
 * the velocity, then applies the stop rule and the turn after a wall; the shot contact code reads
 * the same sample as its impact speed. Contacts are routed by match state: a push during a summon,
 * or kicks, damage, events and effects during a shot. The ball and player hit flags and the tackle
 * counter last until ResetCap clears them. Buffs change the stat copies held here and leave the
 * character record as their base.
 */
#include "pitch/CapPhysics.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "pitch/BallController.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapReposition.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "pitch/PitchMatch.h"

namespace {

using engine::Vector2;
using GS = Structs::GameState;

// Gives null when the cap, its elements or its character is absent, so callers test the result
// before they animate.
CapCharacter* ModelOf(CapController* cap) {
    return cap && cap->elements ? cap->elements->capCharacter.get() : nullptr;
}

// Picks between the two cartoon effects with the cosmetic source: a visual choice must not move the random
// sequence of the game rules, which both devices share.
bool CoinFlip() {
    return (engine::CosmeticRandom::Shared().NextUInt() & 1u) != 0;
}

GS StateNow() {
    return PitchMatch::Current().gameState();
}

}  // namespace

// A controller already set is kept; the lookup only fills an empty one.
void CapPhysics::Awake() {
    collider = GetComponent<engine::CircleCollider2D>();
    rigidbody = GetComponent<engine::Rigidbody2D>();
    if (!capController) capController = GetComponent<CapController>();
}

// Paired with the removal in OnDisable, so a disabled cap gets no ticks and keeps its last
// velocity sample.
void CapPhysics::OnEnable() {
    EventsManager::OnFixedUpdate.Add(this, &CapPhysics::FixedTick);
}

void CapPhysics::OnDisable() {
    EventsManager::OnFixedUpdate.Remove(this, &CapPhysics::FixedTick);
}

// Assigns every stat afresh from the record, so calling it again drops whatever AddStat and
// AddStatAmount had added. The controller must be set by then.
void CapPhysics::LoadCardStat() {
    const auto& stats = capController->characterStats;
    CapSize = stats.capSize;
    if (collider) collider->SetRadius(CapController::GetRadiusCap(stats.capSize));
    Force = stats.force;
    if (rigidbody) {
        rigidbody->SetMass(stats.mass);
        rigidbody->SetDrag(stats.drag);
        rigidbody->SetAngularDrag(stats.angularDrag);
    }
    HitPlayer = stats.hitPlayer;
    ResistencePlayer = stats.resistencePlayer;
    ShotBall = stats.shotBall;
    Defense = stats.defense;
    AbilityEffect = stats.abilityEffect;
}

// ShotContact takes its impact speed from this sample, not from the body, whose velocity a
// collision may already have changed.
void CapPhysics::SampleVelocity() {
    lastVelocity = rigidbody ? rigidbody->velocity() : Vector2();
    lastSquareMagnitude = lastVelocity.sqrMagnitude();
}

// Handles a wall contact one time: the contact only raises the flag, and the next tick turns the
// cap to the velocity sampled then. It must therefore run after SampleVelocity.
void CapPhysics::TurnAfterWall() {
    if (!isHitBorder) return;
    isHitBorder = false;
    if (capController && capController->capDirection) {
        capController->capDirection->UpdateLastRotation(lastVelocity, CapDirection::RotationSpeed::Normal);
    }
}

void CapPhysics::FixedTick() {
    try {
        SampleVelocity();
        const GS state = StateNow();
        // In the other states the stop rule is skipped, but the velocity is still sampled and a
        // pending wall turn is still made.
        if (state == GS::ConnectingPlayers || state == GS::ShotingPhase || state == GS::FinishGame)
            AdjustSpeed();
        TurnAfterWall();
    } catch (const std::exception& e) {
        // One broken cap must not stop the ticks of the others.
        engine::Log::Error(std::string("CapPhysics.FixedTick: ") + e.what());
    }
}

void CapPhysics::SetRunAnimation(bool run) {
    if (CapCharacter* model = ModelOf(capController)) model->AnimateRun(run);
}

void CapPhysics::AdjustSpeed() {
    try {
        // A cap at rest skips this block. Since ResetCap zeroes the velocity, the stop event is
        // cast once per stop and not on every tick.
        if (!IsZero(lastVelocity)) {
            const PitchMatch& match = PitchMatch::Current();
            // When the match ends without a goal, a moving cap is stopped at whatever speed it
            // has.
            const bool finished =
                match.HasDirector() && match.gameState() == GS::FinishGame && !match.isGoal();
            // The limit is on the squared speed: 0.1 means about 0.32 units per second.
            if (finished || lastSquareMagnitude < kStopSqr) {
                ResetCap();
                SetRunAnimation(false);
                if (capController && capController->capEvents) capController->capEvents->CastOnStopPlayer();
            } else if (lastSquareMagnitude < kRunSqr) {
                // Between the two limits, about 0.32 to 1.22 units per second, the cap still
                // slides but its run and defence animations are already off.
                SetRunAnimation(false);
                if (CapCharacter* model = ModelOf(capController)) model->AnimateDefense(false);
            }
        }
        // speedNormalRun holds a squared speed (squared when the data is loaded).
        const float n = capController ? capController->characterStats.speedNormalRun : 0.0f;
        // Both sides are squared speeds. With n = 100, a speed of 9 gives 81 / 100 = 0.81, while a
        // speed of 5 gives 0.25 and is raised to 0.5. When n is 0 the first test holds, so nothing
        // is divided by zero.
        const float factor = lastSquareMagnitude >= n ? 1.0f : std::max(0.5f, lastSquareMagnitude / n);
        if (CapCharacter* model = ModelOf(capController)) model->AnimateFactorSpeed(factor);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CapPhysics.AdjustSpeed: ") + e.what());
    }
}

// Clearing isHitBall here is what lets the cap kick the ball again in its next shot.
void CapPhysics::ResetCap() {
    isHitBall = false;
    isHitPlayer = false;
    if (rigidbody) {
        rigidbody->SetVelocity(Vector2());
        rigidbody->SetAngularVelocity(0.0f);
    }
    // The sample is cleared along with the body, so isStoped() is true at once and does not wait
    // for the next tick.
    lastVelocity = Vector2();
    lastSquareMagnitude = 0.0f;
    capsHitted_ = 0;
}

void CapPhysics::ResetClose() {
    if (capController && capController->playerController) {
        gameObject()->SetPosition(PitchMatch::Current().posInitCap(*capController->playerController));
    }
}

void CapPhysics::Restart(Vector2 position, float rotation) {
    // Closer than about 0.00001 units counts as already there, and the mover is not started.
    if (IsZero(Vector2(gameObject()->position()) - position)) return;
    if (!capReposition) {
        engine::Log::Error("CapPhysics.Restart: no mover on '" + gameObject()->name() + "'");
        return;
    }
    capReposition->SetFlags(true, true);
    // The path is a single point, so the return is one leg after the initial wait.
    capReposition->StartReposition({position}, rotation, kRestartLegTime, kRestartDelay);
}

// The amount is a fraction of the record's value, not of the current one, so buffs add up without
// compounding, and the negative amount takes one back. With a base of 40, two buffs of 0.25 give
// 40 + 10 + 10 = 60, not 62.5.
void CapPhysics::AddStat(Structs::Stats buffStat, float amount) {
    const auto& stats = capController->characterStats;
    switch (buffStat) {
        case Structs::Stats::Power:
            Force += amount * stats.force;
            break;
        case Structs::Stats::Shoot:
            ShotBall += amount * stats.shotBall;
            break;
        case Structs::Stats::Tackle:
            HitPlayer += amount * stats.hitPlayer;
            break;
        case Structs::Stats::Resistence:
            ResistencePlayer += amount * stats.resistencePlayer;
            break;
        case Structs::Stats::AbilityEffect:
            AbilityEffect += amount * stats.abilityEffect;
            break;
        default:
            break;  // Defense cannot be changed
    }
}

// Here the amount is in the stat's own units: 5 adds 5 whatever the base is. Defense falls to the
// default case and stays as loaded.
void CapPhysics::AddStatAmount(Structs::Stats buffStat, float amount) {
    switch (buffStat) {
        case Structs::Stats::Power:
            Force += amount;
            break;
        case Structs::Stats::Shoot:
            ShotBall += amount;
            break;
        case Structs::Stats::Tackle:
            HitPlayer += amount;
            break;
        case Structs::Stats::Resistence:
            ResistencePlayer += amount;
            break;
        case Structs::Stats::AbilityEffect:
            AbilityEffect += amount;
            break;
        default:
            break;
    }
}

void CapPhysics::AddForce(Vector2 force) {
    if (rigidbody) rigidbody->AddForce(force, engine::ForceMode2D::Force);
}

// This and the accessors below tolerate a missing collider or body: reads give false, zero or a
// zero vector, and writes do nothing.
bool CapPhysics::ColliderEnabled() const {
    return collider && collider->enabled();
}
void CapPhysics::ColliderEnabled(bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}
float CapPhysics::Radius() const {
    return collider ? collider->radius() : 0.0f;
}
void CapPhysics::Radius(float radius) {
    if (collider) collider->SetRadius(radius);
}
Vector2 CapPhysics::Position() const {
    return rigidbody ? rigidbody->position() : Vector2();
}
void CapPhysics::Position(Vector2 position) {
    if (rigidbody) rigidbody->SetPosition(position);
}
float CapPhysics::Rotation() const {
    return rigidbody ? rigidbody->rotation() : 0.0f;
}
void CapPhysics::Rotation(float degrees) {
    if (rigidbody) rigidbody->SetRotation(degrees);
}
Vector2 CapPhysics::Velocity() const {
    return rigidbody ? rigidbody->velocity() : Vector2();
}
void CapPhysics::Velocity(Vector2 velocity) {
    if (rigidbody) rigidbody->SetVelocity(velocity);
}
bool CapPhysics::IsKinematic() const {
    return rigidbody && rigidbody->isKinematic();
}
void CapPhysics::IsKinematic(bool kinematic) {
    if (rigidbody) rigidbody->SetIsKinematic(kinematic);
}
float CapPhysics::Mass() const {
    return rigidbody ? rigidbody->mass() : 0.0f;
}
void CapPhysics::Mass(float mass) {
    if (rigidbody) rigidbody->SetMass(mass);
}
float CapPhysics::Drag() const {
    return rigidbody ? rigidbody->drag() : 0.0f;
}
void CapPhysics::Drag(float drag) {
    if (rigidbody) rigidbody->SetDrag(drag);
}
float CapPhysics::AngularDrag() const {
    return rigidbody ? rigidbody->angularDrag() : 0.0f;
}
void CapPhysics::AngularDrag(float drag) {
    if (rigidbody) rigidbody->SetAngularDrag(drag);
}

// Contacts in states other than these two have no effect on the rules.
void CapPhysics::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    const GS state = StateNow();
    if (state == GS::StrategyPhase) {
        SummonPush(collision);
    } else if (state == GS::ShotingPhase) {
        ShotContact(collision);
    }
}

// Moves the ball or cap one unit straight away from this cap's centre per new contact. With this
// cap at (0, 0), a ball at (3, 4) goes to (3.6, 4.8).
void CapPhysics::SummonPush(const engine::Collision2D& collision) {
    if (!capController || !capController->isSummoning) return;
    engine::GameObject* other = collision.gameObject;
    if (other->CompareTag(Structs::TagBall)) {
        if (auto* ball = other->GetComponentInParent<BallController>()) {
            ball->Position(ball->Position() + (ball->Position() - Position()).normalized());
        }
    } else if (other->CompareTag(Structs::TagPlayer)) {
        if (auto* cap = other->GetComponentInParent<CapPhysics>()) {
            cap->Position(cap->Position() + (cap->Position() - Position()).normalized());
        }
    }
}

void CapPhysics::ShotContact(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    CapEvents* events = capController->capEvents;
    if (other->CompareTag(Structs::TagBorder)) {
        // The turn itself waits for TurnAfterWall in the next tick.
        isHitBorder = true;
        PlayEffect(FX_TYPE::FX_SMALL_HIT, collision, Position());
        engine::AudioSystem::Post("Game_HitWall", gameObject());
        PlayInmovable();
        return;
    }
    if (!collision.rigidbody) return;  // only walls carry no body
    const float s = std::sqrt(lastSquareMagnitude);
    // Points from this cap's centre to the other body with the full sampled speed as its length,
    // whatever the angle of the contact. At speed 5 with the ball straight above, v is (0, 5).
    const Vector2 v =
        CorvathUtils::RoundVector((collision.rigidbody->position() - Position()).normalized() * s);
    PitchMatch& match = PitchMatch::Current();
    CapController* chosen = match.OpenScene() ? match.capSeletedToShoot() : nullptr;

    if (other->CompareTag(Structs::TagBall)) {
        auto* ball = other->GetComponentInParent<BallController>();
        const bool shooter = capController->capDirection->elementSelectedToShot;
        const bool defender = capController->capDirection->elementSelectedToDefense;
        // A shooter sets isHitBall, so its later touches in the same shot add no further kick. A
        // defender leaves the flag clear and passes here on each touch.
        if ((shooter || defender) && !isHitBall) {
            if (shooter) {
                events->CastHitBall();
                PlayEffect(FX_TYPE::FX_HIT_BALL, collision, Position());
                ShakeCamera(s * 0.005f);
                isHitBall = true;
            } else {
                events->CastHitBallDefense();
            }
            if (chosen && chosen->capEvents) chosen->capEvents->CastBallHitPlayer(capController);
            // The kick adds ShotBall along the same line. With v = (0, 5) and ShotBall = 40, the
            // ball receives (0, 45).
            const Vector2 k = CorvathUtils::RoundVector(v.normalized() * ShotBall);
            // A cap whose side is not on turn still casts its events but adds no force.
            if (ball && capController->playerController && match.ItsTurn(*capController->playerController)) {
                ball->AddForce(v + k);
            }
        } else if (!shooter && !defender && !isHitBall) {
            // A cap that neither shoots nor defends reports only its first touch to the chosen cap
            // and gives no kick.
            isHitBall = true;
            if (chosen && chosen->capEvents) chosen->capEvents->CastBallHitPlayer(capController);
        }
        engine::AudioSystem::Post("Game_HitBall", gameObject());
        PlayInmovable();
        return;
    }

    if (other->CompareTag(Structs::TagPlayer)) {
        auto* otherCap = other->GetComponentInParent<CapPhysics>();
        if (!otherCap) return;
        engine::AudioSystem::Post("Game_HitPlayer", gameObject());
        if (capController->capDirection->elementSelectedToShot) {
            // Floored at zero, so a resistance above the tackle value cannot give stamina back.
            const float d = std::max(0.0f, HitPlayer - otherCap->ResistencePlayer);
            // Caps of the same side take no damage, yet the hit reaction below still plays.
            if (d > 0 && capController->playerController != otherCap->capController->playerController) {
                // Force, limited to 175, is the speed at which the full difference is dealt. With
                // HitPlayer 60, resistance 20, Force 100 and speed 50, the damage is 40 * 0.5 =
                // 20.
                const float cap = engine::Mathf::Clamp(Force, 0.0f, 175.0f);
                // A cap without force deals the full difference on any moving contact (no 0/0).
                const float ratio = cap > 0 ? engine::Mathf::Clamp01(s / cap) : (s > 0 ? 1.0f : 0.0f);
                lastDamage = d * ratio;
                otherCap->capController->capStamina->UseStamina(lastDamage, Structs::StaminaUseType::Hit);
            }
            HitReaction(otherCap, s, collision);
        } else if (capController->capDirection->elementSelectedToDefense) {
            // A defending cap gives the reaction without costing the other cap stamina.
            HitReaction(otherCap, s, collision);
        } else {
            if (!IsZero(lastVelocity)) events->CastHitOtherPlayer(otherCap->capController);
            // HitReaction casts this event itself, so each branch sends it once per contact.
            events->CastPlayerCollision(otherCap->capController);
        }
        PlayInmovable();
    }
}

void CapPhysics::PlayInmovable() {
    if (!IsKinematic()) return;
    FXManager* manager = FXManager::Instance();
    if (manager) manager->PlayOneShot(FX_TYPE::FX_HIT_INMOVABLE, gameObject()->position());
}

void CapPhysics::PlayEffect(FX_TYPE type, const engine::Collision2D& collision, Vector2 fallback) {
    FXManager* manager = FXManager::Instance();
    if (!manager) return;
    // Without a contact point the effect appears at the fallback, which callers here set to the
    // cap's own position.
    const Vector2 at = collision.contactCount() > 0 ? collision.GetContact(0).point : fallback;
    manager->PlayOneShot(type, engine::Vector3(at.x, at.y, 0.0f));
}

void CapPhysics::PlayHitEffect(float speed, float cartoonAt, const engine::Collision2D& collision,
                               Vector2 fallback) {
    FX_TYPE type = FX_TYPE::FX_HIT;
    if (speed >= cartoonAt) type = CoinFlip() ? FX_TYPE::FX_HIT_CARTOON_1 : FX_TYPE::FX_HIT_CARTOON_2;
    PlayEffect(type, collision, fallback);
}

void CapPhysics::HitReaction(CapPhysics* other, float s, const engine::Collision2D& collision) {
    CapEvents* events = capController->capEvents;
    const PitchMatch& match = PitchMatch::Current();
    const int32_t mySide =
        capController->playerController ? match.IDPlayer(*capController->playerController) : 0;
    // The side on turn reports a tackle to both caps; otherwise only this cap's defence event is
    // cast.
    if (match.HasDirector() && mySide == match.idTurn()) {
        events->CastHitPlayer(other->capController);
        other->capController->capEvents->CastReceiveHitPlayer(capController);
    } else {
        events->CastHitPlayerDefense(other->capController);
    }
    isHitPlayer = true;
    if (CapCharacter* model = ModelOf(other->capController)) model->AnimateHit();
    ShakeCamera(s * 0.01f);
    PlayHitEffect(s, kCartoonSpeed, collision, Position());
    // Counts contacts, not distinct caps: striking the same cap twice adds two. The collision
    // event follows, so it is cast with the count already updated.
    ++capsHitted_;
    events->CastPlayerCollision(other->capController);
}

void CapPhysics::ShakeCamera(float strength) {
    PitchMatch& match = PitchMatch::Current();
    engine::Camera* camera = match.OpenScene() ? match.mainCamera() : nullptr;
    if (!camera || !engine::TweenSystem::Current()) return;
    GameManager* gm = GameManager::Instance();
    const float baseSize = (!gm || gm->isNormalRatio) ? 30.0f : 35.0f;
    // The comparison is exact, so the camera must be set to precisely 30, or 35 on the other
    // screen ratio, for a shake to start.
    if (camera->orthographicSize() != baseSize) return;  // a zoomed camera is not shaken
    engine::DOShakePosition(camera->gameObject(), 0.5f, engine::Vector3(strength, strength, 0.0f), 30, 90.0f,
                            true);
}
