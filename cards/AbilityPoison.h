// Poisons its targets for 1000 turns: each end of turn they lose `amount` times the owner's ability-effect
// stat. Poisoning a poisoned cap extends it and its damage becomes the latest owner's. Directly (every
// target of every action) or carried by the ball to the first cap it touches after the owner's shot.
#pragma once

#include "cards/AbilityBallCarried.h"

class AbilityPoison : public AbilityBallCarried {
  public:
    static constexpr int32_t kPoisonTurns = 1000;
    // Seconds the marker still shows when the ability unsubscribes.
    static constexpr float kMarkerFadeTime = 1.0f;

    void DoAction(CapController* cap) override;
    void FinishAbility() override;
    void EndPoisonBall() { EndBallEffect(); }

  protected:
    [[nodiscard]] FX_TYPE BallEffectType() const override;
    void EndMarkerOnUnsubscribe() override;
};
