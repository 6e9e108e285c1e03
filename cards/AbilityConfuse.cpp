/*
 * DoAction has two routes: a ball-carried effect must first get through TakeBall, while a direct
 * one plays the battle cry on the owner. capHit blocks further actions once OnBallEnded sets it,
 * until OnBallTouched or OnDirectReset clears it.
 */
#include "cards/AbilityConfuse.h"

#include "cards/CharacterAlteredStates.h"
#include "pitch/CapController.h"
#include "pitch/FXSettings.h"

void AbilityConfuse::DoAction(CapController* cap) {
    if (capHit || !cap) return;
    ++amountActions;
    if (IsBallCarried()) {
        if (!TakeBall()) return;
    } else {
        PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(capController.get()));
    }
    PlayOneShot(FX_TYPE::FX_HIT_CONFUSION, PositionOf(cap));
    if (CharacterAlteredStates* states = StatesOf(cap)) {
        states->AddAlteredState(Structs::AlteredStates::Confused, RoundedAmount());
    }
}

FX_TYPE AbilityConfuse::BallEffectType() const {
    return FX_TYPE::FX_ABILITY_CONFUSION_BALL;
}
