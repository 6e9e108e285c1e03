/*
 * Gives a cap the Poisoned state, either at once or, when the ball carries the effect, only if
 * TakeBall succeeds.
 */
#include "cards/AbilityPoison.h"

#include "cards/CharacterAlteredStates.h"
#include "pitch/CapController.h"
#include "pitch/FXSettings.h"

void AbilityPoison::DoAction(CapController* cap) {
    if (!cap) return;
    ++amountActions;
    if (IsBallCarried()) {
        if (!TakeBall()) return;
    } else {
        PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(capController.get()));
    }
    PlayOneShot(FX_TYPE::FX_HIT_POISON, PositionOf(cap));
    if (CharacterAlteredStates* states = StatesOf(cap)) {
        // Overwrites the damage left by an earlier poisoning: an amount of 0.5 with an effect
        // value of 40 gives 20.
        states->poisonDamage = amount * EffectValue();
        states->AddAlteredState(Structs::AlteredStates::Poisoned, kPoisonTurns);
    }
}

void AbilityPoison::FinishAbility() {
    StopHeld(ballMarker_);
    Disarm();
}

// Unlike FinishAbility, this lets the marker linger for kMarkerFadeTime before it stops.
void AbilityPoison::EndMarkerOnUnsubscribe() {
    StopHeldDelayed(ballMarker_, kMarkerFadeTime);
    Disarm();
}

FX_TYPE AbilityPoison::BallEffectType() const {
    return FX_TYPE::FX_ABILITY_POISON_BALL;
}
