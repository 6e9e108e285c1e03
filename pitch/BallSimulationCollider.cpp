/*
 * Gives the bot a ball that follows the real one's movement rules but plays no sound and turns no
 * model. Starting a simulation copies the real ball's body, switches the twin's object on and
 * resets it, so it begins at rest. While it runs, the fixed-step event applies the speed rule, and
 * contacts adjust the drag and raise the hit count in the pitch's record. The real ball is read
 * through ballController and is not written to here.
 */
#include "pitch/BallSimulationCollider.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pitch/BallController.h"
#include "pitch/CapPhysics.h"
#include "pitch/SimulationPitch.h"

namespace {

using engine::Vector2;

const GameInfoManager* Data() {
    return GameInfoManager::Instance();
}

}  // namespace

void BallSimulationCollider::Awake() {
    collider = GetComponent<engine::CircleCollider2D>();
    rigidbody = GetComponent<engine::Rigidbody2D>();
}

void BallSimulationCollider::OnEnable() {
    if (const GameInfoManager* data = Data()) {
        speedRule_.SetMaxSpeed(data->gameplayStat);
    }
    SimulationPitch::OnStartSimulation.Add(this, &BallSimulationCollider::ActivateCollider);
    EventsManager::OnFixedUpdate.Add(this, &BallSimulationCollider::FixedTick);
}

void BallSimulationCollider::OnDisable() {
    SimulationPitch::OnStartSimulation.Remove(this, &BallSimulationCollider::ActivateCollider);
    EventsManager::OnFixedUpdate.Remove(this, &BallSimulationCollider::FixedTick);
}

void BallSimulationCollider::CopyBody() {
    if (!ballController || !rigidbody || !collider) return;
    rigidbody->SetMass(ballController->Mass());
    rigidbody->SetDrag(ballController->Drag());
    rigidbody->SetAngularDrag(ballController->AngularDrag());
    if (collider->radius() != ballController->Radius()) collider->SetRadius(ballController->Radius());
}

void BallSimulationCollider::ActivateCollider() {
    // The data may have been loaded after the twin was enabled.
    if (const GameInfoManager* data = Data()) {
        speedRule_.SetMaxSpeed(data->gameplayStat);
    }
    CopyBody();
    gameObject()->SetActive(true);
    // Reset has to follow CopyBody, as it replaces the copied drag with the normal one: if the
    // real ball is at 0.4 with ballDrag 1, the twin still starts at 1.
    Reset();
}

void BallSimulationCollider::DeactivateCollider() {
    gameObject()->SetActive(false);
}

void BallSimulationCollider::ResetPosition() {
    if (!ballController) return;
    const engine::Vector3 p = ballController->gameObject()->position();
    gameObject()->SetPosition(engine::Vector3(p.x, p.y, 0.0f));
    if (collider && collider->radius() != ballController->Radius())
        collider->SetRadius(ballController->Radius());
}

void BallSimulationCollider::Reset() {
    if (rigidbody) {
        rigidbody->SetVelocity(Vector2());
        rigidbody->SetAngularVelocity(0.0f);
        if (const GameInfoManager* data = Data()) rigidbody->SetDrag(data->gameplayStat.ballDrag);
    }
    lastVelocity = Vector2();
    lastSquareMagnitude = 0.0f;
    isFixedSpeed = false;
    speedRule_.timeFixedSpeed = 0.0f;
    speedRule_.paramTimeSpeed = 0.0f;
    if (ballController) {
        // The playing size is taken rather than the real object's current scale, which HideBall
        // may have at 0 or part way through its pop.
        const float s = ballController->scaleBall;
        const engine::Vector3 scale(s, s, s);
        if (gameObject()->localScale() != scale) gameObject()->SetLocalScale(scale);
    }
}

void BallSimulationCollider::FixedTick() {
    AdjustSpeed();
}

void BallSimulationCollider::AdjustSpeed() {
    const GameInfoManager* data = Data();
    if (!rigidbody || !data) return;
    // A true result brings the twin to a full stop with the normal drag, as it does for the real
    // ball.
    if (speedRule_.Apply(*rigidbody, data->gameplayStat, isFixedSpeed, lastVelocity, lastSquareMagnitude))
        Reset();
}

void BallSimulationCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    // With no pitch set, wall contacts still change the drag but go uncounted.
    int32_t* hits = pitch ? &pitch->record.hitsNumber : nullptr;
    // Contacts with other tags neither count nor change the drag; a path of cap, wall, cap adds 3.
    if (collision.gameObject->CompareTag(Structs::TagPlayer)) {
        if (hits) ++*hits;
    } else if (collision.gameObject->CompareTag(Structs::TagBorder)) {
        if (const GameInfoManager* data = Data(); data && rigidbody) {
            const auto& g = data->gameplayStat;
            const float drag = rigidbody->drag();
            // This is the same arithmetic as the real ball's wall hit, so a change to one belongs
            // in the other, or the bot's simulated shots drift from the played ones.
            if (drag < g.ballDrag)
                rigidbody->SetDrag(std::min(g.ballDrag, std::max(0.0f, drag + g.ballFixDragWall)));
        }
        if (hits) ++*hits;
    }
}

void BallSimulationCollider::AddForce(Vector2 force) {
    if (rigidbody) rigidbody->AddForce(force, engine::ForceMode2D::Force);
}
Vector2 BallSimulationCollider::Velocity() const {
    return rigidbody ? rigidbody->velocity() : Vector2();
}
void BallSimulationCollider::Velocity(Vector2 v) {
    if (rigidbody) rigidbody->SetVelocity(v);
}
Vector2 BallSimulationCollider::Position() const {
    return rigidbody ? rigidbody->position() : Vector2();
}
float BallSimulationCollider::Drag() const {
    return rigidbody ? rigidbody->drag() : 0.0f;
}
void BallSimulationCollider::Drag(float drag) {
    if (rigidbody) rigidbody->SetDrag(drag);
}
