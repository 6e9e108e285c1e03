/*
 * Builds a trap under the side's object for each target and keeps references to the traps, so that
 * FinishAbility can destroy them.
 */
#include "cards/AbilityTrap.h"

#include "cards/Trap.h"
#include "engine/GameObject.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"

void AbilityTrap::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    trapsActived.clear();
}

void AbilityTrap::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap || !trap) return;
    engine::GameObject* side = cap->playerController ? cap->playerController->gameObject() : nullptr;
    engine::GameObject* object = engine::Resources::Build("Trap", trap, side);
    Trap* laid = object ? object->GetComponent<Trap>() : nullptr;
    if (!laid) {
        // An object without a Trap component is destroyed at once, because it would not be in the
        // list that FinishAbility cleans up.
        if (object) engine::GameObject::Destroy(object);
        return;
    }
    laid->Setup(cap, amount);
    trapsActived.emplace_back(laid);
}

void AbilityTrap::FinishAbility() {
    for (auto it = trapsActived.rbegin(); it != trapsActived.rend(); ++it) {
        // A trap destroyed earlier gives null here and is skipped.
        if (Trap* laid = it->get()) engine::GameObject::Destroy(laid->gameObject());
    }
    trapsActived.clear();
}
