// Confuses its targets for `amount` turns (rounded, halves to even), directly or carried by the ball to
// the first cap it touches after the owner's shot.
#pragma once

#include "cards/AbilityBallCarried.h"

class AbilityConfuse : public AbilityBallCarried {
  public:
    bool capHit = false;

    void DoAction(CapController* cap) override;
    void FinishAbility() override { EndConfuseBall(); }
    void EndConfuseBall() { EndBallEffect(); }

  protected:
    [[nodiscard]] FX_TYPE BallEffectType() const override;
    void OnBallTouched() override { capHit = false; }
    void OnBallEnded() override { capHit = true; }
    void OnDirectReset() override { capHit = false; }
};
