// A cap that hits the owner out of the owner's turn is stopped dead, and so is the owner; once a turn.
#pragma once

#include "cards/AbilityBase.h"

class AbilityRetentionCap : public AbilityBase {
  public:
    bool capHitted = false;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void ResetCaps() { capHitted = false; }
};
