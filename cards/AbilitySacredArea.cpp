/*
 * Keeps a list of the caps inside a trigger circle and gives them the Sacred state while they
 * stay. Set-up empties the list and marks the aura as starting; the delayed step of DoAction
 * enables the circle and serves the caps already listed, and from then on the trigger callbacks
 * handle caps one at a time. The owner's OnDead event and FinishAbility both release the whole
 * list through RemoveAbility. Each cap's capModifiers also records the aura, and its answer on
 * release decides whether the state goes.
 */
#include "cards/AbilitySacredArea.h"

#include <algorithm>

#include "cards/CharacterAlteredStates.h"
#include "engine/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "cards/CapModifiers.h"
#include "pitch/FXSettings.h"

namespace {

// Null for a collider without an object or without the player tag; otherwise the cap is looked up
// through the object's parents.
CapController* CapOf(engine::Collider2D* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object || !object->CompareTag(Structs::TagPlayer)) return nullptr;
    return object->GetComponentInParent<CapController>();
}

}  // namespace

void AbilitySacredArea::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    listCapsAffected.clear();
    if (circleCollider) circleCollider->SetRadius(radius);
    // While this is true, entering caps are listed but get no effect yet; the delayed step of
    // DoAction applies it to them.
    isInitingFX = true;
    if (cap && cap->capEvents) cap->capEvents->OnDead.Add(this, &AbilitySacredArea::RemoveAbility);
}

bool AbilitySacredArea::Holds(const CapController* cap) const {
    return std::any_of(listCapsAffected.begin(), listCapsAffected.end(),
                       [cap](const engine::Ref<CapController>& held) { return held.get() == cap; });
}

void AbilitySacredArea::DoAction(CapController* /*cap*/) {
    ++amountActions;
    After(kAuraDelay, [this] {
        CapController* owner = capController.get();
        if (!owner) return;
        PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(owner));
        StopHeld(sacredArea);
        FXSettings* fx = Play(FX_TYPE::FX_SPECIAL_SACRED_AREA, PositionOf(owner));
        Attach(fx, owner->gameObject());
        Scale(fx, radius);
        sacredArea = fx;
        if (circleCollider) circleCollider->SetEnabled(true);
        // The loop runs over a copy, so a change to the list while effects are applied cannot
        // invalidate it.
        const auto held = listCapsAffected;
        for (const auto& ref : held) {
            if (CapController* cap = ref.get()) {
                ApplyEffect(cap);
                if (cap->capModifiers) cap->capModifiers->AddAbility(this);
            }
        }
        isInitingFX = false;
    });
}

void AbilitySacredArea::OnTriggerEnter2D(engine::Collider2D* other) {
    CapController* cap = CapOf(other);
    CapController* owner = capController.get();
    if (IsFinished() || !cap || !owner || Holds(cap)) return;
    if (!CheckAffect(owner, cap) || !CheckAffectCharacter(cap)) return;
    listCapsAffected.emplace_back(cap);
    if (isInitingFX) return;
    ApplyEffect(cap);
    if (cap->capModifiers) cap->capModifiers->AddAbility(this);
}

void AbilitySacredArea::OnTriggerExit2D(engine::Collider2D* other) {
    CapController* cap = CapOf(other);
    if (IsFinished() || !cap || !Holds(cap)) return;
    // The search cannot come back empty, since Holds has just found the cap; erasing the end
    // iterator would be undefined behaviour.
    listCapsAffected.erase(
        std::find_if(listCapsAffected.begin(), listCapsAffected.end(),
                     [cap](const engine::Ref<CapController>& held) { return held.get() == cap; }));
    // A cap without modifiers loses the state at once; otherwise it goes only when RemoveAbility
    // returns true.
    if (!cap->capModifiers || cap->capModifiers->RemoveAbility(this)) RemoveEffect(cap);
}

void AbilitySacredArea::ApplyEffect(CapController* element) {
    if (CharacterAlteredStates* states = StatesOf(element)) {
        // With 100000 turns the state does not run out in any normal match, so it is leaving or
        // the aura's end that removes it.
        states->AddAlteredState(Structs::AlteredStates::Sacred, kSacredTurns);
    }
}

void AbilitySacredArea::RemoveEffect(CapController* element) {
    if (CharacterAlteredStates* states = StatesOf(element))
        states->RemoveAlteredSate(Structs::AlteredStates::Sacred);
}

// Releases the caps from the newest to the oldest, skipping references whose cap is gone, and then
// drops its own OnDead subscription.
void AbilitySacredArea::RemoveAbility() {
    const auto held = listCapsAffected;
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        CapController* cap = it->get();
        if (!cap) continue;
        if (!cap->capModifiers || cap->capModifiers->RemoveAbility(this)) RemoveEffect(cap);
    }
    // The caps are let go once: the end of the ability after the owner's death finds none.
    listCapsAffected.clear();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilitySacredArea::RemoveAbility);
    }
}

void AbilitySacredArea::FinishAbility() {
    StopHeld(sacredArea);
    RemoveAbility();
    if (circleCollider) circleCollider->SetEnabled(false);
    StopAllRoutines();
}
