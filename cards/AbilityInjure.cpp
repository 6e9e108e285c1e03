/*
 * Takes EffectValue from each target's stamina, with a hit effect and animation.
 */
#include "cards/AbilityInjure.h"

#include "cards/CharacterAnimator.h"
#include "pitch/CapController.h"
#include "pitch/CapStamina.h"
#include "pitch/FXSettings.h"

void AbilityInjure::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (target == Structs::AbilityTarget::Area && !IsSyncing()) {
        engine::Ref<CapController> centre(cap);
        // Holds a Ref rather than the pointer, so a centre cap destroyed during the delay reads as
        // null and nothing is shown.
        After(kAreaDisplayDelay, [this, centre] {
            if (CapController* c = centre.get())
                Scale(PlayOneShot(FX_TYPE::FX_INJURY_ENTRANCE, PositionOf(c)), radius);
        });
    }
    disableForSync = IsSyncing();
}

void AbilityInjure::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap) return;
    PlayOneShot(FX_TYPE::FX_HIT, PositionOf(cap));
    if (cap->capStamina) cap->capStamina->UseStamina(EffectValue(), Structs::StaminaUseType::Hit);
    // Must follow UseStamina, so that the check sees the stamina left after the hit.
    cap->CheckNoStamina();
    if (CharacterAnimator* animator = AnimatorOf(cap)) animator->DoHit();
}
