#include "cards/AbilityController.h"

#include "cards/AbilityBase.h"
#include "engine/GameObject.h"
#include "pitch/CapController.h"

void AbilityController::Setup(CapController* cap) {
    capController_ = cap;
}

void AbilityController::AddAbility(const GameInfoManager::CharacterProgression& progression) {
    for (AbilityBase* ability : listAbilities) {
        if (ability->idAbility == progression.idType) {
            ability->Setup(capController_.get(), progression);
            return;
        }
    }
    // Not built: the ability families; every ability is its plain base.
    engine::GameObject* holder = engine::GameObject::Create("Ability" + std::to_string(progression.idType),
                                                            gameObject());
    auto* ability = holder->AddComponent<AbilityBase>();
    ability->Setup(capController_.get(), progression);
    listAbilities.push_back(ability);
}

void AbilityController::ClearAbilities() {
    for (AbilityBase* ability : listAbilities) {
        ability->Finish();
        engine::GameObject::Destroy(ability->gameObject());
    }
    listAbilities.clear();
}
