// The base of the bot's mirror of an ability: on a cap's simulation twin it reproduces what the ability
// does to how bodies move, so the bot's predicted shots see it. The mirrors themselves derive from it; the
// base only takes the progression's values and the twin, and wires nothing.
#pragma once

#include <cstdint>

#include "core/GameInfoManager.h"
#include "engine/Component.h"

class CapSimulationCollider;

class AbilityBaseIA : public engine::Component {
  public:
    int32_t idAbility = 0;
    float amount = 0.0f;
    int32_t abilityLevel = 0;
    float radius = 0.0f;
    engine::Ref<CapSimulationCollider> capSimulationCollider;

    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}
    // Takes the step's id, amount, area radius and level, remembers the twin and subscribes.
    virtual void Setup(CapSimulationCollider* cap, const GameInfoManager::CharacterProgression& progression);
    virtual void FinishAbility() {}

    void OnDestroy() override { UnsubscribeEvents(); }
};
