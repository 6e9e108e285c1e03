/*
 * Drives the ball's body, its model and the wave hint from three sources: the fixed-step event,
 * the turn events and physics contacts. Each fixed step applies the speed rule first and then
 * turns the model; contacts in between change the drag and the spin that the next step uses.
 * BeginTurn puts the ball at rest, arms the delayed wave and subscribes the events that end it.
 * Hiding and showing switch the collider at once and leave the scale pop to tweens. The body and
 * collider are looked up in Awake, and the methods that use them do without when one is missing.
 */
#include "pitch/BallController.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapReposition.h"
#include "pitch/PitchMatch.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// For unit vectors this is the sine of the turn from a to b: (1,0) to (0,1) gives 1, parallel
// directions give 0, and a clockwise turn is negative.
float CrossZ(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

void SetScale(engine::GameObject* object, float s) {
    if (object) object->SetLocalScale(Vector3(s, s, s));
}

}  // namespace

const GameInfoManager* BallController::Data() {
    return GameInfoManager::Instance();
}

void BallController::Awake() {
    collider = GetComponent<engine::CircleCollider2D>();
    rigidbody = GetComponent<engine::Rigidbody2D>();
}

void BallController::OnEnable() {
    if (const GameInfoManager* data = Data()) {
        speedRule_.SetMaxSpeed(data->gameplayStat);
    }
    EventsManager::OnBeginTurn.Add(this, &BallController::BeginTurn);
    EventsManager::OnFixedUpdate.Add(this, &BallController::FixedTick);
}

void BallController::OnDisable() {
    EventsManager::OnBeginTurn.Remove(this, &BallController::BeginTurn);
    EventsManager::OnFixedUpdate.Remove(this, &BallController::FixedTick);
    if (waveSubscribed_) SubscribeWaveStops(false);
}

void BallController::Setup() {
    const GameInfoManager* data = Data();
    if (!data) return;
    const auto& g = data->gameplayStat;
    // Taken again here: the data may have been loaded after the ball was enabled.
    speedRule_.SetMaxSpeed(g);
    if (rigidbody) {
        rigidbody->SetMass(g.ballMass);
        rigidbody->SetDrag(g.ballDrag);
        rigidbody->SetAngularDrag(g.ballAngularDrag);
    }
    if (collider) {
        // Switching off first makes the later switch-on a real change. It also means Setup leaves
        // the collider enabled even if HideBall had turned it off.
        collider->SetEnabled(false);
        if (collider->sharedMaterial()) {
            collider->sharedMaterial()->friction = g.ballFriction;
            collider->sharedMaterial()->bounciness = g.ballRestitution;
        }
        collider->SetEnabled(true);  // the shapes take the material when switched on
    }
    Reset();
}

void BallController::Reset() {
    if (rigidbody) {
        rigidbody->SetVelocity(Vector2());
        rigidbody->SetAngularVelocity(0.0f);
        // The speed rule and wall contacts alter the drag during a shot, so the next one has to
        // start from the tuned value.
        if (const GameInfoManager* data = Data()) rigidbody->SetDrag(data->gameplayStat.ballDrag);
    }
    if (shadowBall) {
        SetScale(shadowBall, scaleBall);
        shadowBall->SetLocalPosition(Vector3());
    }
    if (geoBall) {
        SetScale(geoBall, kGeoScale);
        geoBall->SetLocalPosition(Vector3());
    }
    // A zero lastVelocity also halts SpinVisuals, so the model stops turning while rotZ_ itself is
    // kept.
    lastVelocity = Vector2();
    lastSquareMagnitude = 0.0f;
    isFixedSpeed = false;
    speedRule_.timeFixedSpeed = 0.0f;
}

void BallController::ResetClose() {
    Reset();
    gameObject()->SetPosition(Vector3());
}

void BallController::Restart(float timePos) {
    if (!capReposition) return;
    capReposition->Reposition(this, std::vector<Vector2>{Vector2()}, 0.0f, timePos, 0.0f);
}

void BallController::CheckBallInside() {
    const Vector3 p = gameObject()->position();
    if (p.x < 16.0f && p.x > -16.0f && p.y < 25.0f && p.y > -24.0f) return;
    if (!capReposition) return;
    capReposition->Reposition(Vector2(), 0.0f, 0.1f, 0.0f, true, true);
}

void BallController::FixedTick() {
    AdjustSpeed();
    SpinVisuals();
}

void BallController::AdjustSpeed() {
    const GameInfoManager* data = Data();
    if (!rigidbody || !data) return;
    if (speedRule_.Apply(*rigidbody, data->gameplayStat, isFixedSpeed, lastVelocity, lastSquareMagnitude))
        Reset();
}

void BallController::SpinVisuals() {
    if (CapPhysics::IsZero(lastVelocity)) return;
    const float step = engine::Time::fixedDeltaTime() * zRotationDrag;
    // The spin fades toward zero without crossing it: with a 0.02 s step and the default
    // zRotationDrag of 5 it loses 0.1 a step, so 0.25 goes to 0.15, 0.05 and then 0.
    rotZ_ = rotZ_ > 0 ? std::max(0.0f, rotZ_ - step) : std::min(0.0f, rotZ_ + step);
    rotZ_ = std::clamp(rotZ_, -maxRotation, maxRotation);
    // The view is from above: only the spin about the view axis shows.
    if (geoBall) geoBall->SetRotation(geoBall->rotation() + rotZ_);
}

void BallController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!rigidbody) return;
    if (collision.gameObject && collision.gameObject->CompareTag(Structs::TagBorder)) {
        if (const GameInfoManager* data = Data()) {
            const auto& g = data->gameplayStat;
            const float drag = rigidbody->drag();
            // A wall hit lifts a lowered drag by one notch, capped at the normal value. With
            // ballDrag 1 and ballFixDragWall 0.3, a drag of 0.6 becomes 0.9 and, at the next wall,
            // 1.
            if (drag < g.ballDrag)
                rigidbody->SetDrag(std::min(g.ballDrag, std::max(0.0f, drag + g.ballFixDragWall)));
        }
        engine::AudioSystem::Post("Game_HitBall", gameObject());
    }
    rotZ_ *= 0.5f;
    const Vector2 ballDir = rigidbody->velocity().normalized();
    // A wall without a rigidbody reads as zero velocity, and so does a cap standing still; both
    // take the contact-point branch below.
    const Vector2 w = collision.rigidbody ? collision.rigidbody->velocity() : Vector2();
    if (!CapPhysics::IsZero(w)) {
        // Sideways hits spin the ball, straight ones don't: a cap moving at (4,0) that sends it
        // off along (0,1) adds 1 * 4 * 1 = 4 with the default factor, while a ball leaving along
        // (1,0) adds 0.
        rotZ_ += CrossZ(w.normalized(), ballDir) * w.magnitude() * factorRotationCap;
    } else if (collision.contactCount() > 0) {
        const Vector2 p = collision.GetContact(0).point;
        // The line from the contact to the ball's centre serves as the wall's normal. With normal
        // (0,1) and the ball leaving along (0.6,0.8), the cross is -0.6 and the default factor of
        // -5 adds 3.
        rotZ_ += CrossZ((Position() - p).normalized(), ballDir) * factorRotationWall;
    }
}

void BallController::AddForce(Vector2 force) {
    if (rigidbody) rigidbody->AddForce(force, engine::ForceMode2D::Force);
}

void BallController::SubscribeWaveStops(bool subscribe) {
    waveSubscribed_ = subscribe;
    // Also runs while the pitch is torn down: no pitch is made for it.
    const PitchMatch& match = PitchMatch::Current();
    if (match.playerMe() && match.playerOpp()) {
        const size_t n = match.listCaps(*match.playerMe()).size();
        for (size_t i = 0; i < n; ++i) {
            for (PlayerController* side : {match.playerMe(), match.playerOpp()}) {
                const auto& caps = match.listCaps(*side);
                // The index runs over playerMe's caps, so the other side's list may be shorter;
                // caps without events are passed over too.
                if (i >= caps.size() || !caps[i]->capEvents) continue;
                auto& preShot = caps[i]->capEvents->OnPreShot;
                if (subscribe) {
                    preShot.Add(this, &BallController::StopBallWave);
                } else {
                    preShot.Remove(this, &BallController::StopBallWave);
                }
            }
        }
    }
    if (subscribe) {
        EventsManager::OnEndTurn.Add(this, &BallController::StopBallWave);
        EventsManager::OnEndMatch.Add(this, &BallController::StopBallWave);
    } else {
        EventsManager::OnEndTurn.Remove(this, &BallController::StopBallWave);
        EventsManager::OnEndMatch.Remove(this, &BallController::StopBallWave);
    }
}

void BallController::BeginTurn() {
    Reset();
    SetScale(gameObject(), scaleBall);
    if (geoBall) {
        SetScale(geoBall, kGeoScale);
        geoBall->SetLocalPosition(Vector3());
    }
    if (waveSubscribed_) SubscribeWaveStops(false);  // a turn that ended without a stop
    SubscribeWaveStops(true);
    if (collider) collider->SetEnabled(true);
    trailOn = true;
    // The wait counts from the newest turn: if one turn starts 2 s after another, the wave shows 3
    // s after the second, not 1 s.
    if (ballWaveRoutine_.IsRunning()) StopRoutine(ballWaveRoutine_);
    ballWaveRoutine_ = StartRoutine(WaveAfterDelay());
}

engine::Routine BallController::WaveAfterDelay() {
    co_await engine::WaitForSeconds(3.0f);
    if (ballWave) ballWave->SetActive(true);
    ballWaveRoutine_ = engine::RoutineHandle();
}

void BallController::StopBallWave() {
    // The first pre-shot, turn end or match end takes all the handlers off, so the hint is ended
    // once per turn.
    SubscribeWaveStops(false);
    if (ballWaveRoutine_.IsRunning()) StopRoutine(ballWaveRoutine_);
    ballWaveRoutine_ = engine::RoutineHandle();
    if (ballWave) ballWave->SetActive(false);
}

bool BallController::waveShown() const {
    return ballWave && ballWave->activeSelf();
}

void BallController::HideBall(bool force) {
    if (collider) collider->SetEnabled(false);
    trailOn = false;
    engine::DOKill(gameObject());
    if (force || !engine::TweenSystem::Current()) {
        SetScale(gameObject(), 0.0f);
        return;
    }
    engine::DOScale(gameObject(), 1.8f, 0.2f).SetEase(engine::Ease::Linear);
    // The delay equals the length of the growth, so the two tweens run back to back and the ball
    // is gone after 0.3 s.
    engine::DOScale(gameObject(), 0.0f, 0.1f).SetDelay(0.2f).SetEase(engine::Ease::InOutSine);
}

void BallController::ShowBall(Vector2 pos) {
    if (collider) collider->SetEnabled(true);
    trailOn = true;
    gameObject()->SetPosition(Vector3(pos.x, pos.y, 0.0f));
    // A hide still in progress would otherwise go on to scale the shown ball down to 0.
    engine::DOKill(gameObject());
    // The ball's object carries its collider, so it takes its playing size at once: a shot right after
    // the ball shows meets the same ball on every device, however far each one's frames have run the pop.
    // Only the model pops in.
    SetScale(gameObject(), scaleBall);
    if (!geoBall || !engine::TweenSystem::Current()) return;
    engine::DOKill(geoBall);
    engine::DOScale(geoBall, kGeoScale * 1.8f, 0.2f).SetEase(engine::Ease::Linear);
    // The model grows to 0.65 * 1.8 = 1.17 in 0.2 s, holds for 0.1 s because of the longer delay,
    // and is back to its size at 0.5 s.
    engine::DOScale(geoBall, kGeoScale, 0.2f).SetDelay(0.3f).SetEase(engine::Ease::InOutSine);
}

bool BallController::isStoped() const {
    return CapPhysics::IsZero(Velocity());
}
Vector2 BallController::Velocity() const {
    return rigidbody ? rigidbody->velocity() : Vector2();
}
void BallController::Velocity(Vector2 v) {
    if (rigidbody) rigidbody->SetVelocity(v);
}
Vector2 BallController::Position() const {
    return rigidbody ? rigidbody->position() : Vector2();
}
void BallController::Position(Vector2 p) {
    if (rigidbody) rigidbody->SetPosition(p);
}
float BallController::Rotation() const {
    return rigidbody ? rigidbody->rotation() : 0.0f;
}
void BallController::Rotation(float degrees) {
    if (rigidbody) rigidbody->SetRotation(degrees);
}
bool BallController::IsKinematic() const {
    return rigidbody && rigidbody->isKinematic();
}
void BallController::IsKinematic(bool kinematic) {
    if (rigidbody) rigidbody->SetIsKinematic(kinematic);
}
float BallController::Mass() const {
    return rigidbody ? rigidbody->mass() : 0.0f;
}
void BallController::Mass(float mass) {
    if (rigidbody) rigidbody->SetMass(mass);
}
float BallController::Drag() const {
    return rigidbody ? rigidbody->drag() : 0.0f;
}
void BallController::Drag(float drag) {
    if (rigidbody) rigidbody->SetDrag(drag);
}
float BallController::AngularDrag() const {
    return rigidbody ? rigidbody->angularDrag() : 0.0f;
}
void BallController::AngularDrag(float drag) {
    if (rigidbody) rigidbody->SetAngularDrag(drag);
}
bool BallController::ColliderEnabled() const {
    return collider && collider->enabled();
}
void BallController::ColliderEnabled(bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}
float BallController::Radius() const {
    return collider ? collider->radius() : 0.0f;
}
void BallController::Radius(float radius) {
    if (collider) collider->SetRadius(radius);
}
float BallController::Bounciness() const {
    return collider && collider->sharedMaterial() ? collider->sharedMaterial()->bounciness : 0.0f;
}
void BallController::Bounciness(float bounciness) {
    // The value goes to the shared material, so other colliders using it are affected as well; as
    // in Setup, the shapes take it when the collider is switched on.
    if (collider && collider->sharedMaterial()) collider->sharedMaterial()->bounciness = bounciness;
}
