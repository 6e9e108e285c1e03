// The owner's card costs 3 elixir for the rest of the match, in both hands. The change is the match's own:
// the game data keeps the real cost, so the menus and later matches show it.
#pragma once

#include "cards/AbilityBase.h"

class AbilityDecreaseCost : public AbilityBase {
  public:
    static constexpr int32_t kCost = 3;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
};
