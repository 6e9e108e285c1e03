// A spell card played in the match; the spell families derive from it and put their effect on a cap
// and take it off again. Spells of one spell type do not add up on a cap (CapModifiers).
#pragma once

#include "core/GameInfoManager.h"
#include "engine/Component.h"

class CapController;

class SpellBase : public engine::Component {
public:
    GameInfoManager::CardSpellStats stats;

    virtual void ApplyEffect(CapController* /*cap*/) {}
    virtual void RemoveEffect(CapController* /*cap*/) {}
};
