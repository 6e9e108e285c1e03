// Exhausts its targets for `amount` turns (rounded, halves to even).
#pragma once

#include "cards/AbilityBase.h"

class AbilitySilence : public AbilityBase {
  public:
    void DoAction(CapController* cap) override;
};
