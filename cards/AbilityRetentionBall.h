// When the ball reaches the owner out of the target's side's turn, the ball, the target and the shooting
// cap are stopped dead.
#pragma once

#include "cards/AbilityBase.h"

class AbilityRetentionBall : public AbilityBase {
  public:
    void DoAction(CapController* cap) override;
};
