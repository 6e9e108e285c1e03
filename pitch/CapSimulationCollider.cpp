/*
 * Mirrors one real cap for simulated shots. ResetPosition or ActivateCollider loads the real cap's
 * values, DoShot and DoDefense push the body, and the velocity sampled by FixedTick or AdjustSpeed
 * feeds both the rest rule and the kick in BallTouch. Contacts write into pitch->record, which
 * also says which twin is being shot. The isHitBall_ flag limits the kick to the first touch and
 * is cleared by each reset.
 */
#include "pitch/CapSimulationCollider.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/PitchMatch.h"
#include "pitch/SimulationPitch.h"

namespace {

using engine::Vector2;
using GS = Structs::GameState;

// The state comes from the live match, not from the hidden pitch.
GS StateNow() {
    return PitchMatch::Current().gameState();
}

}  // namespace

void CapSimulationCollider::Awake() {
    collider = GetComponent<engine::CircleCollider2D>();
    rigidbody = GetComponent<engine::Rigidbody2D>();
}

void CapSimulationCollider::OnEnable() {
    SimulationPitch::OnStartSimulation.Add(this, &CapSimulationCollider::ActivateCollider);
    EventsManager::OnFixedUpdate.Add(this, &CapSimulationCollider::FixedTick);
}

// Each handler added in OnEnable is removed here, so a disabled twin is neither ticked nor
// activated by the event.
void CapSimulationCollider::OnDisable() {
    SimulationPitch::OnStartSimulation.Remove(this, &CapSimulationCollider::ActivateCollider);
    EventsManager::OnFixedUpdate.Remove(this, &CapSimulationCollider::FixedTick);
}

// Runs on activation and again on every position reset, so a change to the real cap's body reaches
// the twin before the next simulated shot.
void CapSimulationCollider::CopyBody() {
    if (!capPhysics || !rigidbody || !collider) return;
    rigidbody->SetMass(capPhysics->Mass());
    rigidbody->SetDrag(capPhysics->Drag());
    rigidbody->SetAngularDrag(capPhysics->AngularDrag());
    // A radius change rebuilds the shapes, so only a real change is written.
    if (collider->radius() != capPhysics->Radius()) collider->SetRadius(capPhysics->Radius());
}

// The pose is not touched here; ResetPosition brings that over.
void CapSimulationCollider::ActivateCollider() {
    CopyBody();
    gameObject()->SetActive(true);
    ResetCap();
}

void CapSimulationCollider::DeactivateCollider() {
    gameObject()->SetActive(false);
}

void CapSimulationCollider::ResetPosition() {
    // Cleared ahead of the guard, so the touch flag is reset even when there is no real cap or
    // body to copy from.
    isHitBall_ = false;
    if (!capPhysics || !rigidbody) return;
    rigidbody->SetIsKinematic(capPhysics->IsKinematic());
    // The hidden pitch sits at the world origin, so the real pose carries over unchanged.
    const engine::Vector3 p = capPhysics->gameObject()->position();
    gameObject()->SetPosition(engine::Vector3(p.x, p.y, 0.0f));
    gameObject()->SetRotation(capPhysics->gameObject()->rotation());
    CopyBody();
    rigidbody->SetVelocity(Vector2());
    rigidbody->SetAngularVelocity(0.0f);
    // The samples go to zero with the body; otherwise a contact before the next sample would kick
    // the ball with the speed of the previous run.
    lastVelocity = Vector2();
    lastSquareMagnitude = 0.0f;
    // Raised last, so listeners see the twin already placed and at rest.
    OnResetPosition.Raise();
}

void CapSimulationCollider::DoShot(Vector2 dragForce) {
    // Stored before OnShot, so listeners can read the new force; the body is pushed only after
    // they have run.
    shootDirection = dragForce;
    OnShot.Raise();
    AddForce(dragForce);
}

void CapSimulationCollider::DoDefense(Vector2 force) {
    OnDefense.Raise();
    AddForce(force);
}

void CapSimulationCollider::AddForce(Vector2 force) {
    if (rigidbody) rigidbody->AddForce(force, engine::ForceMode2D::Force);
}

// BallTouch uses this stored sample rather than the body's present velocity, so the kick depends
// on when the sample was last taken.
void CapSimulationCollider::SampleVelocity() {
    lastVelocity = rigidbody ? rigidbody->velocity() : Vector2();
    lastSquareMagnitude = lastVelocity.sqrMagnitude();
}

void CapSimulationCollider::AdjustSpeed() {
    SampleVelocity();
    // Speeds are compared as squares: a velocity of (0.3, 0.4) counts as 0.25, not 0.5. The zero
    // test keeps a twin already at rest from raising OnStopPlayer on every call.
    if (!CapPhysics::IsZero(lastVelocity) && lastSquareMagnitude < CapPhysics::kStopSqr) {
        // Reset before the event, so listeners find zero velocity and a cleared touch flag.
        ResetCap();
        OnStopPlayer.Raise();
    }
}

void CapSimulationCollider::ResetCap() {
    isHitBall_ = false;
    if (rigidbody) {
        rigidbody->SetVelocity(Vector2());
        rigidbody->SetAngularVelocity(0.0f);
    }
    lastVelocity = Vector2();
    lastSquareMagnitude = 0.0f;
}

void CapSimulationCollider::FixedTick() {
    try {
        // Sampled in every match state, so contacts have a fresh speed even when the rest rule
        // below does not apply.
        SampleVelocity();
        const GS state = StateNow();
        if (state == GS::ConnectingPlayers || state == GS::ShotingPhase || state == GS::FinishGame)
            AdjustSpeed();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CapSimulationCollider.FixedTick: ") + e.what());
    }
}

void CapSimulationCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Contacts count only while the record is in its strategy phase; outside it neither the hit
    // count nor the ball flags change.
    if (!collision.gameObject || !pitch || !pitch->record.strategyPhase) return;
    engine::GameObject* other = collision.gameObject;
    if (other->CompareTag(Structs::TagBall)) {
        ++pitch->record.hitsNumber;
        BallTouch(other->GetComponentInParent<BallSimulationCollider>());
    } else if (other->CompareTag(Structs::TagPlayer) || other->CompareTag(Structs::TagBorder)) {
        ++pitch->record.hitsNumber;
    }
}

void CapSimulationCollider::BallTouch(BallSimulationCollider* ball) {
    SimulationPitch::Record& record = pitch->record;
    // A twin that is not the selected one just remembers the touch: it gives no kick and does not
    // mark the record.
    if (record.selected != this || !capPhysics) {
        isHitBall_ = true;
        return;
    }
    // A repeated touch in the same shot was already counted in hitsNumber, but brings no second
    // kick or event.
    if (isHitBall_) return;
    isHitBall_ = true;
    if (ball) {
        // The same kick the real cap gives: its approach speed toward the ball plus its shot stat.
        const float s = std::sqrt(lastSquareMagnitude);
        // Before rounding, a twin at (0, 0) with sampled speed 5 and a ball at (3, 4) gives v =
        // (3, 4); with ShotBall 10, k is (6, 8) and the ball is pushed by (9, 12).
        const Vector2 v = CorvathUtils::RoundVector((ball->Position() - Position()).normalized() * s);
        const Vector2 k = CorvathUtils::RoundVector(v.normalized() * capPhysics->ShotBall);
        // The kick depends on selectedInTurn, but the touch is recorded and reported below either
        // way.
        if (record.selectedInTurn) ball->AddForce(v + k);
    }
    record.ballHitted = true;
    OnHitBall.Raise();
}

// Without their component the getters here return false, 0 or a default vector and the setters do
// nothing, so a 0 can also mean that there is no body.
bool CapSimulationCollider::IsKinematic() const {
    return rigidbody && rigidbody->isKinematic();
}
void CapSimulationCollider::IsKinematic(bool kinematic) {
    if (rigidbody) rigidbody->SetIsKinematic(kinematic);
}
float CapSimulationCollider::Drag() const {
    return rigidbody ? rigidbody->drag() : 0.0f;
}
void CapSimulationCollider::Drag(float drag) {
    if (rigidbody) rigidbody->SetDrag(drag);
}
float CapSimulationCollider::Radius() const {
    return collider ? collider->radius() : 0.0f;
}
// Holds until the next CopyBody, which puts the real cap's radius back.
void CapSimulationCollider::Radius(float radius) {
    if (collider) collider->SetRadius(radius);
}
Vector2 CapSimulationCollider::Position() const {
    return rigidbody ? rigidbody->position() : Vector2();
}
Vector2 CapSimulationCollider::Velocity() const {
    return rigidbody ? rigidbody->velocity() : Vector2();
}
