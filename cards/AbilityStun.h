// Stuns its targets for `amount` turns (rounded, halves to even): a stunned cap can neither shoot nor
// defend, and its planned defence move is cancelled. Directly, or carried by the ball to the first cap it
// touches after the owner's shot. With the area rule it shows the area once after its set-up.
#pragma once

#include "cards/AbilityBallCarried.h"

class AbilityStun : public AbilityBallCarried {
  public:
    // While true the ability does not act (the ball has not been touched by the owner's shot yet).
    bool capHit = true;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override { EndStunBall(); }
    void EndStunBall() { EndBallEffect(); }

  protected:
    [[nodiscard]] FX_TYPE BallEffectType() const override;
    void OnBallTouched() override { capHit = false; }
    void OnBallEnded() override { capHit = true; }
    void OnDirectReset() override { capHit = false; }
};
