/*
 * Heals one target per DoAction call and, for area abilities, shows the covered area once after a
 * delay. Setup only arranges the display; the healing itself does not depend on it.
 */
#include "cards/AbilityAddActions.h"

#include "cards/AbilityController.h"
#include "cards/CharacterBase.h"
#include "pitch/CapController.h"
#include "pitch/CapStamina.h"
#include "pitch/FXSettings.h"

void AbilityAddActions::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (target == Structs::AbilityTarget::Area && !IsSyncing()) {
        // A character with more abilities shows one area display, the newest.
        CharacterBase* character = CharacterOf(cap);
        AbilityController* controller = character ? character->abilityController : nullptr;
        if (controller && controller->listAbilities.size() > 1) {
            // Stops the routines of the first listed ability only, and only if it is of this
            // class.
            if (auto* first = dynamic_cast<AbilityAddActions*>(controller->listAbilities.front().get())) {
                first->StopAllRoutines();
            }
        }
        // The cap may be gone when the delay ends, so a reference is captured and tested instead
        // of the raw pointer.
        engine::Ref<CapController> centre(cap);
        After(kAreaDisplayDelay, [this, centre] {
            if (CapController* c = centre.get()) {
                Scale(PlayOneShot(FX_TYPE::FX_ABILITY_HEAL_AREA, PositionOf(c)), radius);
            }
        });
    }
    disableForSync = IsSyncing();
}

void AbilityAddActions::DoAction(CapController* cap) {
    // Counts the call before any test, so actions that heal nobody are included.
    ++amountActions;
    if (!cap || !cap->capStamina) return;
    CapStamina* stamina = cap->capStamina;
    if (stamina->HasFullStamina()) return;
    if (stamina->HasEmptyStamina() && cap->cardPlayer.idCard != 0) return;
    // Twice the radius makes the effect as wide as the cap: a radius of 0.5 gives a size of 1.
    PlayOneShotOn(FX_TYPE::FX_ABILITY_HEAL_SINGLE, cap,
                  2.0f * CapController::GetRadiusCap(cap->characterStats.capSize));
    stamina->AddStamina(amount * EffectValue(), Structs::StaminaUseType::Heal);
}
