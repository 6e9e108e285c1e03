/*
 * Clears altered states from targets under the area rule and plays an effect on each one, whether
 * or not it had a state to clear.
 */
#include "cards/AbilityRemoveAlteredState.h"

#include "cards/CharacterAlteredStates.h"
#include "pitch/CapController.h"
#include "pitch/FXSettings.h"

void AbilityRemoveAlteredState::Setup(CapController* cap,
                                      const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (target == Structs::AbilityTarget::Area && !IsSyncing()) {
        After(kAreaDisplayDelay, [this] {
            Scale(PlayOneShot(FX_TYPE::FX_ABILITY_ESNA_AREA, PositionOf(capController.get())), radius);
        });
    }
    // Written at every set-up, so one made outside a sync turns the flag off again.
    disableForSync = IsSyncing();
}

void AbilityRemoveAlteredState::DoAction(CapController* cap) {
    ++amountActions;
    if (target != Structs::AbilityTarget::Area || !cap) return;
    CharacterAlteredStates* states = StatesOf(cap);
    using S = Structs::AlteredStates;
    // One of these three states is enough to start the cleanse; a cap with only other states keeps
    // them.
    if (states && (states->HasAlteredState(S::Confused) || states->HasAlteredState(S::Stunned) ||
                   states->HasAlteredState(S::Poisoned))) {
        states->RemoveAlteredStates(false);
    }
    PlayOneShotOn(FX_TYPE::FX_ABILITY_ESNA_SINGLE, cap,
                  2.0f * CapController::GetRadiusCap(cap->characterStats.capSize));
}
