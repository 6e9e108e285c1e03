// Heals the owner by `amount` times the stamina its last hit took from an enemy.
#pragma once

#include "cards/AbilityBase.h"

class AbilityStealAction : public AbilityBase {
  public:
    void DoAction(CapController* cap) override;
};
