/*
 * Puts the Stunned state on a target by one of two routes: a direct stun that also stops auras,
 * cancels the defence move and plays the hit animation, or a ball-carried one that needs TakeBall
 * to succeed. The capHit flag gates both: it starts true, the ball-touched and direct-reset hooks
 * clear it, and the ball-ended hook sets it again.
 */
#include "cards/AbilityStun.h"

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "match/NetworkDirector.h"
#include "pitch/CapController.h"
#include "pitch/CapParticles.h"
#include "pitch/FXSettings.h"

void AbilityStun::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBallCarried::Setup(cap, progression);
    if (target == Structs::AbilityTarget::Area && !IsSyncing()) {
        After(1.0f, [this] {
            Scale(PlayOneShot(FX_TYPE::FX_ABILITY_STUN_AREA, PositionOf(capController.get())), radius);
        });
    }
    // Follows the sync state of the latest set-up, so it does not stay on from an earlier one.
    disableForSync = IsSyncing();
}

void AbilityStun::DoAction(CapController* cap) {
    // Blocked and null calls leave before the counter, so they do not add to amountActions.
    if (capHit || !cap) return;
    ++amountActions;
    CharacterAlteredStates* states = StatesOf(cap);
    if (!IsBallCarried()) {
        PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(cap));
        PlayOneShot(FX_TYPE::FX_HIT_STUN, PositionOf(cap));
        if (states) states->AddAlteredState(Structs::AlteredStates::Stunned, RoundedAmount());
        if (cap->capParticles) {
            cap->capParticles->StopAuras();
            cap->capParticles->DoDefense();
        }
        // Its planned defence move becomes no move, on the shooter's device too.
        if (NetworkDirector* network = NetworkDirector::Current()) {
            network->DoMoveDefense(cap->idElement, engine::Vector2());
        }
        if (CharacterAnimator* animator = AnimatorOf(cap)) animator->DoHit();
        PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(capController.get()));
        return;
    }
    if (!TakeBall()) return;
    PlayOneShot(FX_TYPE::FX_HIT_STUN, PositionOf(cap));
    if (states) states->AddAlteredState(Structs::AlteredStates::Stunned, RoundedAmount());
}

FX_TYPE AbilityStun::BallEffectType() const {
    return FX_TYPE::FX_ABILITY_STUN_BALL;
}
