/*
 * Each action schedules a knock-out on its target after kKissDelay, and several can be pending at
 * once because each callback holds its own target. Setup separately schedules a display of the
 * area, scaled to radius, when the target rule is Area.
 */
#include "cards/AbilityDeathKiss.h"

#include "pitch/CapController.h"
#include "pitch/CapStamina.h"
#include "pitch/FXSettings.h"

void AbilityDeathKiss::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (target != Structs::AbilityTarget::Area) return;
    engine::Ref<CapController> centre(cap);
    After(kAreaDisplayDelay, [this, centre] {
        CapController* c = centre.get();
        if (!c) return;
        StopHeld(killArea);
        FXSettings* fx = Play(FX_TYPE::FX_SPECIAL_VANTREL, PositionOf(c));
        Scale(fx, radius);
        killArea = fx;
        StopHeldDelayed(killArea, kAreaDisplayTime);
    });
}

void AbilityDeathKiss::DoAction(CapController* cap) {
    ++amountActions;
    engine::Ref<CapController> targetCap(cap);
    After(kKissDelay, [targetCap] {
        // The target may be gone after the delay; then nothing happens.
        CapController* c = targetCap.get();
        if (!c) return;
        PlayOneShotOn(FX_TYPE::FX_SPECIAL_VANTREL_DEATH, c,
                      CapController::GetRadiusCap(c->characterStats.capSize));
        if (c->capStamina) c->capStamina->UseFullStamina(Structs::StaminaUseType::Hit);
        // Runs after the stamina is used up, so the check sees the new state.
        c->CheckNoStamina();
    });
}
