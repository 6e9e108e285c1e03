// Hits its targets for the owner's ability-effect stat (a Sacred cap keeps its stamina), with the
// knock-out rule. With the area rule it shows the area once after its set-up.
#pragma once

#include "cards/AbilityBase.h"

class AbilityInjure : public AbilityBase {
  public:
    static constexpr float kAreaDisplayDelay = 1.0f;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
};
