/*
 * Tracks which caps lie in a band turned along the owner's aim. A TriggerListener reports
 * colliders entering and leaving, and OnBandIn and OnBandOut update listCapsAffected after the
 * side and character filters. SubscribeRelay and UnsubscribeRelay make and break that link, and
 * unsubscribing the ability's events breaks it too. ShowBand and DisablePreview switch only the
 * look on and off, so tracking does not depend on the band being visible.
 */
#include "cards/AbilityShotBand.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapPhysics.h"
#include "ui/TriggerListener.h"

namespace {

CapController* CapOf(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->CompareTag(Structs::TagPlayer)) return nullptr;
    return object->GetComponentInParent<CapController>();
}

}  // namespace

bool AbilityShotBand::Holds(const CapController* cap) const {
    return std::any_of(listCapsAffected.begin(), listCapsAffected.end(),
                       [cap](const engine::Ref<CapController>& held) { return held.get() == cap; });
}

void AbilityShotBand::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    UnsubscribeRelay();
}

// The flag prevents double handlers: a second call returns early. A call made before
// triggerListener is set leaves the flag false, so a later one can still subscribe.
void AbilityShotBand::SubscribeRelay() {
    if (relaySubscribed_ || !triggerListener) return;
    triggerListener->AddOnCollisionIn(this, &AbilityShotBand::OnBandIn);
    triggerListener->AddOnCollisionOut(this, &AbilityShotBand::OnBandOut);
    relaySubscribed_ = true;
}

void AbilityShotBand::UnsubscribeRelay() {
    if (!relaySubscribed_ || !triggerListener) return;
    triggerListener->RemoveOnCollisionIn(this, &AbilityShotBand::OnBandIn);
    triggerListener->RemoveOnCollisionOut(this, &AbilityShotBand::OnBandOut);
    relaySubscribed_ = false;
}

void AbilityShotBand::OnBandIn(engine::Collider2D* other) {
    CapController* cap = CapOf(other);
    CapController* owner = capController.get();
    // The owner is refused, and so is a cap already held, which keeps each cap in the list at most
    // once.
    if (IsFinished() || !cap || !owner || cap == owner || Holds(cap)) return;
    if (!CheckAffect(owner, cap) || !CheckAffectCharacter(cap)) return;
    listCapsAffected.emplace_back(cap);
}

void AbilityShotBand::OnBandOut(engine::Collider2D* other) {
    CapController* cap = CapOf(other);
    CapController* owner = capController.get();
    if (IsFinished() || !cap || !owner) return;
    if (!CheckAffect(owner, cap) || !CheckAffectCharacter(cap)) return;
    // Erasing by match does nothing for a cap that is not listed, so no Holds check is needed
    // first.
    std::erase_if(listCapsAffected,
                  [cap](const engine::Ref<CapController>& held) { return held.get() == cap; });
}

void AbilityShotBand::ScaleBand(float width, float length) {
    // On a unit box, a width of 2 and a length of 6 give a local size of 2 by 6; the depth stays
    // 1.
    if (engine::GameObject* band = preview.get()) band->SetLocalScale(engine::Vector3(width, length, 1.0f));
}

void AbilityShotBand::ShowBand(engine::Vector2 direction) {
    engine::GameObject* band = preview.get();
    if (!band) return;
    band->SetRotation(CapDirection::CalculateRotation(direction));
    if (engine::GameObject* look = previewLook.get()) look->SetActive(true);
    CapController* owner = capController.get();
    if (engine::Rigidbody2D* body = owner ? owner->GetComponent<engine::Rigidbody2D>() : nullptr)
        body->WakeUp();
}

void AbilityShotBand::DisablePreview() {
    if (engine::GameObject* look = previewLook.get()) look->SetActive(false);
}

engine::Vector2 AbilityShotBand::AimDirection() const {
    const CapController* owner = capController.get();
    if (!owner || !owner->capDirection) return {};
    const engine::Vector2 shot = owner->capDirection->shootDirection;
    // A zero shot is caught before normalizing, so callers must be ready for a zero vector; a shot
    // of (0, 5) gives (0, 1).
    return CapPhysics::IsZero(shot) ? engine::Vector2() : shot.normalized();
}
