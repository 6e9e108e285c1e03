// The volley on the twins: when the shot twin first touches the ball twin in its side's turn, the ball twin
// flies over the cap twins (layer 31) until it has travelled the ability's distance or slowed to a speed of
// 5, as the real volley does; once per simulated shot (and per turn).
#pragma once

#include "bot/AbilityBaseIA.h"
#include "engine/Math.h"

class AbilityVolleyIA : public AbilityBaseIA {
  public:
    bool volleyDone = false;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void FinishAbility() override { ResetVolley(); }
    void OnHitBall();
    // The ball twin back on its layer, and a volley possible again.
    void ResetVolley();
    [[nodiscard]] bool Flying() const { return flying_; }

  private:
    void OnStep();
    void Land();
    engine::Ref<SimulationPitch> stepping_;
    bool flying_ = false;
    float travelled_ = 0.0f;
    engine::Vector2 last_;
};
