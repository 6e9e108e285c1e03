/*
 * Sends delayed hits at its targets, limited by amount. DoAction plays the firing effects at the
 * owner and starts one ShotRoutine per accepted target, which lands the hit when its wait ends.
 */
#include "cards/AbilityKillShot.h"

#include "cards/CharacterAnimator.h"
#include "pitch/CapController.h"
#include "pitch/CapStamina.h"
#include "pitch/FXSettings.h"

void AbilityKillShot::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    counter = 0;
    disableForSync = IsSyncing();
}

void AbilityKillShot::DoAction(CapController* cap) {
    ++amountActions;
    // The counter starts at 0, so an amount of 3 accepts counts 0, 1 and 2 and refuses a fourth
    // shot.
    if (!cap || static_cast<float>(counter) >= amount || !cap->capStamina || !cap->capStamina->HasStamina())
        return;
    const engine::Vector3 at = PositionOf(capController.get());
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, at);
    PlayOneShot(FX_TYPE::FX_ABILITY_BANDIT, at);
    StartRoutine(ShotRoutine(cap, waitTimeShot));
    // Spaces the hits out: the next shot lands amountTimeShot later than this one would.
    waitTimeShot += amountTimeShot;
    ++counter;
}

engine::Routine AbilityKillShot::ShotRoutine(engine::Ref<CapController> target, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    CapController* cap = target.get();
    // The target may be gone, or the ability finished, by the end of the wait.
    if (!cap || IsFinished()) co_return;
    PlayOneShot(FX_TYPE::FX_HIT_FIRE, PositionOf(cap));
    if (CharacterAnimator* animator = AnimatorOf(cap)) animator->DoHit();
    if (cap->capStamina) cap->capStamina->UseStamina(EffectValue(), Structs::StaminaUseType::Hit);
    cap->CheckNoStamina();
}
