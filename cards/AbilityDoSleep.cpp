/*
 * Adds Asleep to the target's altered states; a target without that component is only counted.
 */
#include "cards/AbilityDoSleep.h"

#include "cards/CharacterAlteredStates.h"

void AbilityDoSleep::DoAction(CapController* cap) {
    ++amountActions;
    if (CharacterAlteredStates* states = StatesOf(cap)) {
        states->AddAlteredState(Structs::AlteredStates::Asleep, RoundedAmount());
    }
}
