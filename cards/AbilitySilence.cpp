/*
 * Adds the Exhausted state for RoundedAmount turns to a target that has altered states.
 */
#include "cards/AbilitySilence.h"

#include "cards/CharacterAlteredStates.h"

void AbilitySilence::DoAction(CapController* cap) {
    ++amountActions;
    if (CharacterAlteredStates* states = StatesOf(cap)) {
        states->AddAlteredState(Structs::AlteredStates::Exhausted, RoundedAmount());
    }
}
