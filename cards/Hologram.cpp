/*
 * Runs the life of a cap's solid double. Setup sizes it and leaves it hidden, Show places it and
 * makes it solid after waitTime, and a contact during a shot, or a direct call, ends it through
 * DisableHologram. Both delayed routines look at isActive when they wake, so a late one cannot act
 * on a hologram that has changed state since. Setup comes before Show, which reads the rotation of
 * the owner stored there.
 */
#include "cards/Hologram.h"

#include "cards/CharacterAnimator.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/GameDirector.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/FXManager.h"
#include "pitch/PedestalBase.h"

void Hologram::Awake() {
    if (!body) body = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!circleCollider) circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
    SetColliderEnabled(false);
}

void Hologram::SetColliderEnabled(bool enabled) {
    if (circleCollider) circleCollider->SetEnabled(enabled);
}

void Hologram::Setup(CapController* owner, Structs::CapSize capSize) {
    cap = owner;
    isP1 = owner && owner->playerController && owner->playerController->ItsMine();
    if (owner && owner->capPhysics) gameObject()->SetRotation(owner->capPhysics->Rotation());
    if (pedestal) {
        pedestal->Setup(capSize, isP1);
        pedestal->gameObject()->SetActive(false);
    }
    isActive = false;
    if (circleCollider) circleCollider->SetRadius(CapController::GetRadiusCap(capSize));
    if (geoModel) {
        // The model is scaled apart from the collider, whose radius comes from GetRadiusCap: 0.8
        // for Small, 1.2 for Big, 1.0 for the rest.
        const float scale = capSize == Structs::CapSize::Small ? 0.8f
                            : capSize == Structs::CapSize::Big ? 1.2f
                                                               : 1.0f;
        geoModel->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
    gameObject()->SetActive(false);
}

void Hologram::Show(engine::Vector2 position) {
    SetColliderEnabled(false);
    // Cancels a ShrinkLater still waiting from the last DisableHologram. It may also have run
    // already, so the scale is put back to one below.
    StopAllRoutines();
    gameObject()->SetActive(true);
    gameObject()->SetLocalScale(engine::Vector3::one());
    if (pedestal) pedestal->gameObject()->SetActive(true);
    isActive = true;
    MoveTo(position);
    if (CapController* owner = cap.get(); owner && owner->capPhysics) {
        gameObject()->SetRotation(owner->capPhysics->Rotation());
    }
    StartRoutine(EnableColliderLater());
    if (animator) animator->DoTrigger("DoComeIn");
}

void Hologram::MoveTo(engine::Vector2 position) {
    if (body) {
        body->SetPosition(position);
    } else {
        gameObject()->SetPosition(engine::Vector3(position.x, position.y, 0.0f));
    }
}

engine::Routine Hologram::EnableColliderLater() {
    co_await engine::WaitForSeconds(waitTime);
    if (isActive) SetColliderEnabled(true);
}

void Hologram::DisableHologram() {
    // A second contact in the same shot ends here, so the effect plays once.
    if (!isActive) return;
    if (FXManager* manager = FXManager::Instance()) {
        manager->PlayOneShot(FX_TYPE::FX_SPECIAL_HOLOGRAM_DESTROY, gameObject()->position());
    }
    if (animator) animator->DoTrigger("DoDestroy");
    if (pedestal) pedestal->gameObject()->SetActive(false);
    SetColliderEnabled(false);
    isActive = false;
    // Drops a waiting EnableColliderLater. It has to stand before StartRoutine, or it would cancel
    // the shrinking too.
    StopAllRoutines();
    StartRoutine(ShrinkLater());
}

engine::Routine Hologram::ShrinkLater() {
    co_await engine::WaitForSeconds(waitTime);
    // The object stays active and only its scale changes.
    if (!isActive) gameObject()->SetLocalScale(engine::Vector3());
}

void Hologram::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const GameDirector* director = GameDirector::Current();
    if (!director || director->gameState != Structs::GameState::ShotingPhase || !collision.gameObject) return;
    if (collision.gameObject->CompareTag(Structs::TagPlayer) ||
        collision.gameObject->CompareTag(Structs::TagBall)) {
        DisableHologram();
    }
}
