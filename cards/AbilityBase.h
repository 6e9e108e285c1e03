// One ability of a character, acting on one or more caps. The ability families derive from it and put
// their effect on a cap and take it off again.
#pragma once

#include <cstdint>

#include "core/GameInfoManager.h"
#include "engine/Component.h"

class CapController;

class AbilityBase : public engine::Component {
public:
    int32_t idAbility = 0;
    GameInfoManager::CharacterProgression progression;
    engine::Ref<CapController> capController;

    // Binds the ability to its owner cap with the level step that gave it.
    virtual void Setup(CapController* cap, const GameInfoManager::CharacterProgression& step);
    // Ends the ability: its subscriptions and lasting effects go.
    virtual void Finish() {}
    virtual void ApplyEffect(CapController* /*cap*/) {}
    virtual void RemoveEffect(CapController* /*cap*/) {}
};
