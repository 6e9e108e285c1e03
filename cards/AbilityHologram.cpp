/*
 * Builds one Hologram from the template at set-up, then shows, moves, hides or destroys that same
 * object. DoAction shows it at the owner's physics position, a goal hides it, and OnDead or
 * FinishAbility destroys it with an effect. ForceHologram brings it to the state the match gives,
 * while HologramActive and HologramPosition report the current one. The ref hologramActived can be
 * empty, so methods test it before use.
 */
#include "cards/AbilityHologram.h"

#include <algorithm>

#include "cards/CharacterAnimator.h"
#include "cards/Hologram.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/FX_TYPE.h"

void AbilityHologram::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (!cap) return;
    // A copy from an earlier Setup is reused. A built object without a Hologram component is
    // destroyed at once rather than left in the scene.
    if (!hologramActived && hologram) {
        engine::GameObject* side = cap->playerController ? cap->playerController->gameObject() : nullptr;
        engine::GameObject* object = engine::Resources::Build("Hologram", hologram, side);
        hologramActived = object ? object->GetComponent<Hologram>() : nullptr;
        if (object && !hologramActived) engine::GameObject::Destroy(object);
    }
    if (Hologram* copy = hologramActived.get()) {
        // Level 1 gives size 0, level 2 gives 1 and level 3 gives 2; the clamp holds other levels
        // in that range, so 5 also gives 2.
        const int32_t size = std::clamp(abilityLevel - 1, 0, 2);
        copy->Setup(cap, static_cast<Structs::CapSize>(size));
        // Shares the owner's layer, so collisions and casts that filter by layer treat the copy
        // like the owner.
        copy->gameObject()->SetLayer(cap->gameObject()->layer());
    }
}

void AbilityHologram::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    EventsManager::OnDoGoal.Add(this, &AbilityHologram::OnGoal);
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Add(this, &AbilityHologram::DestroyHologram);
    }
}

void AbilityHologram::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    EventsManager::OnDoGoal.Remove(this, &AbilityHologram::OnGoal);
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilityHologram::DestroyHologram);
    }
}

void AbilityHologram::DoAction(CapController* /*cap*/) {
    ++amountActions;
    CapController* owner = capController.get();
    Hologram* copy = hologramActived.get();
    if (!owner || !owner->capPhysics || !copy) return;
    copy->Show(owner->capPhysics->Position());
}

void AbilityHologram::OnGoal(bool /*mine*/) {
    if (Hologram* copy = hologramActived.get()) copy->DisableHologram();
}

void AbilityHologram::DestroyHologram() {
    Hologram* copy = hologramActived.get();
    if (!copy) return;
    PlayOneShot(FX_TYPE::FX_SPECIAL_HOLOGRAM_DESTROY, copy->gameObject()->position());
    engine::GameObject::Destroy(copy->gameObject());
    // With the ref empty, a second call returns early and plays no second effect.
    hologramActived.reset();
}

bool AbilityHologram::HologramActive() const {
    const Hologram* copy = hologramActived.get();
    return copy && copy->isActive;
}

engine::Vector2 AbilityHologram::HologramPosition() const {
    const Hologram* copy = hologramActived.get();
    if (!copy) return {};
    const engine::Vector3 p = copy->gameObject()->position();
    return {p.x, p.y};
}

bool AbilityHologram::ForceHologram(bool isActive, engine::Vector2 posHologram) {
    Hologram* copy = hologramActived.get();
    if (!copy) return false;
    // Nothing changes when both are inactive, whatever the position, or both active at the same
    // spot. Active at (1, 2) and asked for (1, 3), it goes on to the move.
    if (isActive == copy->isActive && (!isActive || HologramPosition() == posHologram)) return false;
    if (!isActive) {
        copy->DisableHologram();
        return true;
    }
    if (copy->isActive) {
        copy->MoveTo(posHologram);
        if (copy->animator) copy->animator->DoTrigger("DoComeIn");
    } else {
        copy->Show(posHologram);
    }
    return true;
}
