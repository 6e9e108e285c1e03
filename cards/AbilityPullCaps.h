// Pushes its targets along the line from the owner: away with a positive `amount`, towards it with a
// negative one. Its set-up makes the owner the pitch's shooting cap, so the ball contacts that follow are
// reported to the owner.
#pragma once

#include "cards/AbilityBase.h"

class AbilityPullCaps : public AbilityBase {
  public:
    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
};
