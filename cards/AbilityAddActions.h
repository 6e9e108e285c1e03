// Heals its targets by `amount` times the owner's ability-effect stat. A target with full stamina, and a
// character whose stamina is gone (it is about to leave the cap), get nothing; a plain cap with none left
// is healed. With the area rule it shows the area once after its set-up.
#pragma once

#include "cards/AbilityBase.h"

class AbilityAddActions : public AbilityBase {
  public:
    static constexpr float kAreaDisplayDelay = 1.0f;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
};
