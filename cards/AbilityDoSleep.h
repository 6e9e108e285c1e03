// Puts its targets to sleep for `amount` turns (rounded, halves to even).
#pragma once

#include "cards/AbilityBase.h"

class AbilityDoSleep : public AbilityBase {
  public:
    void DoAction(CapController* cap) override;
};
