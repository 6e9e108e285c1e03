// Wakes its targets and shows them playable again.
#pragma once

#include "cards/AbilityBase.h"

class AbilityCharge : public AbilityBase {
  public:
    void DoAction(CapController* cap) override;
};
