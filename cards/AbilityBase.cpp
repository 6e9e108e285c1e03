#include "cards/AbilityBase.h"

#include "pitch/CapController.h"

void AbilityBase::Setup(CapController* cap, const GameInfoManager::CharacterProgression& step) {
    capController = cap;
    progression = step;
    idAbility = step.idType;
}
