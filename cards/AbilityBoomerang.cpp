/*
 * Throws a boomerang in place of the owner's cap and brings it back. Setup builds one hidden
 * object that later throws reuse; DoAction arms the cap, and the owner's OnAbilityForceShot event
 * then runs ShootBoomerang with the shot's force. The boomerang's collider doubles as the state
 * flag: enabled means out, and ShootBoomerang, ReturnBoomerang and Thrown all rely on it.
 */
#include "cards/AbilityBoomerang.h"

#include "cards/Boomerang.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"

void AbilityBoomerang::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (!cap) return;
    capLayer = cap->gameObject()->layer();
    if (!activeBoomerang && boomerang) {
        // Its own body beside the cap's, under the cap's side.
        engine::GameObject* side = cap->playerController ? cap->playerController->gameObject() : nullptr;
        engine::GameObject* object = engine::Resources::Build("Boomerang", boomerang, side);
        activeBoomerang = object ? object->GetComponent<Boomerang>() : nullptr;
        if (object && !activeBoomerang) engine::GameObject::Destroy(object);
    }
    // Runs on a repeated Setup too, so the existing object takes the new amount and is hidden
    // until the next throw.
    if (Boomerang* b = activeBoomerang.get()) {
        b->Setup(cap, RoundedAmount(), this);
        b->gameObject()->SetLayer(capLayer);
        b->gameObject()->SetActive(false);
    }
}

void AbilityBoomerang::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnAbilityForceShot.Add(this, &AbilityBoomerang::ShootBoomerang);
    }
}

void AbilityBoomerang::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnAbilityForceShot.Remove(this, &AbilityBoomerang::ShootBoomerang);
    }
}

void AbilityBoomerang::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap) return;
    cap->gameObject()->SetLayer(kLayerThrowing);
    cap->abilityForceShot = true;
    After(0.3f, [this] {
        if (CapController* owner = capController.get()) owner->gameObject()->SetLayer(capLayer);
    });
}

void AbilityBoomerang::ShootBoomerang(engine::Vector2 direction) {
    Boomerang* b = activeBoomerang.get();
    CapController* owner = capController.get();
    if (!b || !owner || !owner->capPhysics) return;
    // A return tween may still be running; left alive, it would drag the new throw home and hide
    // it on completion.
    engine::DOKill(b->gameObject());
    b->ResetBoomerang();
    b->gameObject()->SetActive(true);
    if (b->body) b->body->SetPosition(owner->capPhysics->Position());
    if (b->circleCollider) b->circleCollider->SetEnabled(true);
    if (b->body) b->body->AddForce(direction);
}

void AbilityBoomerang::ReturnBoomerang() {
    Boomerang* b = activeBoomerang.get();
    CapController* owner = capController.get();
    // A disabled collider means the boomerang is already returning or was never thrown, so a
    // second call cannot start another tween.
    if (!b || !owner || !b->circleCollider || !b->circleCollider->enabled()) return;
    b->ResetBoomerang();
    b->circleCollider->SetEnabled(false);
    // The target is the owner's position at this moment; the tween does not follow a cap that
    // moves during the flight.
    const engine::Vector2 home = owner->capPhysics ? owner->capPhysics->Position() : engine::Vector2();
    // The ref lets the completion callback find nothing if the boomerang was destroyed during the
    // flight.
    engine::Ref<Boomerang> ref(b);
    engine::DOMove(b->gameObject(), engine::Vector3(home.x, home.y, 0.0f), kReturnTime).OnComplete([ref] {
        if (Boomerang* back = ref.get()) back->gameObject()->SetActive(false);
    });
}

// Turns false as soon as the return starts, while the object is still visible for up to
// kReturnTime.
bool AbilityBoomerang::Thrown() const {
    const Boomerang* b = activeBoomerang.get();
    return b && b->circleCollider && b->circleCollider->enabled();
}

void AbilityBoomerang::FinishAbility() {
    if (Boomerang* b = activeBoomerang.get()) engine::GameObject::Destroy(b->gameObject());
    activeBoomerang.reset();
}
