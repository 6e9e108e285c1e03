// Once per turn of its side the owner's shot sends the ball up for `amount` of travel: the ball lies on the
// lifted-ball layer and its model grows and rises (more at higher levels), until it has travelled that far
// or slowed to a speed of 5 or less; then it lands on its own layer again.
#pragma once

#include "cards/AbilityBase.h"

class AbilityVolley : public AbilityBase {
  public:
    static constexpr int kLayerLifted = 13;

    engine::Ref<FXSettings> volleyBall;
    bool volleyDone = false;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override;
    void ResetVolley() { volleyDone = false; }
    // The ball is in the air now.
    [[nodiscard]] bool Flying() const { return flying_; }

  private:
    engine::Routine VolleyRoutine();
    void Land();

    bool flying_ = false;
    int ballLayer_ = 12;
};
