/*
 * Swaps the target's character for a chicken and remembers both the cap and the chicken's id, so
 * that the owner's OnDead event can later undo the swap. The handler for that event is added on
 * subscribing and removed either when it runs or when the ability is destroyed.
 */
#include "cards/AbilityMetamorphosis.h"

#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/FX_TYPE.h"

namespace {

// A missing cap, or one without a side, counts as level 1.
int32_t LevelOfSide(const CapController* cap) {
    return cap && cap->playerController ? cap->playerController->level : 1;
}

}  // namespace

void AbilityMetamorphosis::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    // Left by UnsubscribeEvents: it removes itself when it runs.
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Add(this, &AbilityMetamorphosis::KillChicken);
    }
}

void AbilityMetamorphosis::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap) return;
    switch (abilityLevel) {
        case 1:
            idChicken = 26;
            break;
        case 2:
            idChicken = 21;
            break;
        case 3:
            idChicken = 27;
            break;
        default:
            break;
    }
    cap->SummonCharacter(idChicken, LevelOfSide(cap));
    CapController* owner = capController.get();
    PlayOneShot(FX_TYPE::FX_CHICKEN_AURA, PositionOf(owner));
    PlayOneShot(FX_TYPE::FX_CHICKEN_TRANSFORM, PositionOf(cap));
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(owner));
    capAffected = cap;
}

// The id check respects a later replacement: a target turned into character 26 that now carries
// another id is left as it is.
void AbilityMetamorphosis::KillChicken() {
    CapController* cap = capAffected.get();
    if (cap && CharacterId(cap) == idChicken) cap->SummonCharacter(0, LevelOfSide(cap));
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilityMetamorphosis::KillChicken);
    }
}

// The handler goes before the base teardown, so the owner's event does not keep calling into a
// destroyed ability.
void AbilityMetamorphosis::OnDestroy() {
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilityMetamorphosis::KillChicken);
    }
    AbilityBase::OnDestroy();
}
