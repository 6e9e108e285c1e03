/*
 * Each action removes the Asleep state from its target before refreshing the playable look and
 * playing an effect there; a null target only raises amountActions.
 */
#include "cards/AbilityCharge.h"

#include "cards/CharacterAlteredStates.h"
#include "pitch/CapController.h"
#include "pitch/CapParticles.h"
#include "pitch/FXSettings.h"

void AbilityCharge::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap) return;
    if (CharacterAlteredStates* states = StatesOf(cap))
        states->RemoveAlteredSate(Structs::AlteredStates::Asleep);
    if (cap->capParticles) cap->capParticles->DoPlayable();
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(cap));
}
