#include "bot/AbilityBaseIA.h"

#include "pitch/CapSimulationCollider.h"

void AbilityBaseIA::Setup(CapSimulationCollider* cap,
                          const GameInfoManager::CharacterProgression& progression) {
    idAbility = progression.idType;
    amount = progression.amount;
    radius = progression.areaRadius;
    abilityLevel = progression.abilityLevel;
    capSimulationCollider = cap;
    SubscribeEvents();
}
