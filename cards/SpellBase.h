// A spell card played in the match; the spell families derive from it and put their effect on a cap
// and take it off again. Spells of one spell type do not add up on a cap (CapModifiers). The match
// snapshot reads a spell's id (stats.idCard), turns left, level and position, and forces its duration or
// its end.
#pragma once

#include <cstdint>

#include "core/GameInfoManager.h"
#include "engine/Component.h"

class CapController;

class SpellBase : public engine::Component {
  public:
    GameInfoManager::CardSpellStats stats;
    // Ends of turn left.
    int32_t durationTurns = 0;
    // The card level the spell was cast at.
    int32_t level = 0;

    virtual void ApplyEffect(CapController* /*cap*/) {}
    virtual void RemoveEffect(CapController* /*cap*/) {}
    // Ends the spell. The spell family's own ending comes with it; until then the spell's object goes.
    virtual void FinishSpell();

    [[nodiscard]] int32_t TurnsLeft() const { return durationTurns; }
    [[nodiscard]] int32_t Level() const { return level; }
    // Sets the turns left; true when that changed them.
    bool ForceUpdateDuration(int32_t turnsLeft);
    void ForceFinish() { FinishSpell(); }
};
