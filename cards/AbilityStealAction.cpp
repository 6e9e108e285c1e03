/*
 * Turns the damage of the owner's last hit into healing for the owner, with one effect at the
 * target's stamina bars and one at the owner's.
 */
#include "cards/AbilityStealAction.h"

#include "engine/GameObject.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/FXSettings.h"

namespace {

// Where a cap's stamina bars stand.
engine::Vector3 BarsOf(const CapController* cap) {
    if (cap->capUI && cap->capUI->parentUI) return cap->capUI->parentUI->position();
    return cap->gameObject()->position();
}

}  // namespace

void AbilityStealAction::DoAction(CapController* cap) {
    ++amountActions;
    CapController* owner = capController.get();
    if (!cap || !owner) return;
    Attach(PlayOneShot(FX_TYPE::FX_ABILITY_ACTION_DESTROY, BarsOf(cap)), cap->gameObject());
    if (owner->capStamina && owner->capPhysics) {
        // With an amount of 0.5 and a lastDamage of 30 the owner is given 15; the target's stamina
        // is not touched here.
        owner->capStamina->AddStamina(amount * owner->capPhysics->lastDamage, Structs::StaminaUseType::Heal);
    }
    Attach(PlayOneShot(FX_TYPE::FX_ABILITY_ACTION_HEAL, BarsOf(owner)), owner->gameObject());
}
