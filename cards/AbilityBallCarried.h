// The shape shared by the stun, confusion and poison abilities. With OnBallHitPlayer as its first trigger
// such an ability works through the ball: the owner's first touch of the ball in its shot arms the ball
// (with a marker effect on it), and the first cap the ball then touches that passes the filters takes the
// effect, which disarms the ball; the end of the turn or of the match disarms it too. Otherwise the
// ability acts directly on each target.
#pragma once

#include "cards/AbilityBase.h"

class AbilityBallCarried : public AbilityBase {
  public:
    // The mode, read from the first trigger of the list.
    [[nodiscard]] bool IsBallCarried() const;
    // The ball carries the effect now.
    [[nodiscard]] bool BallArmed() const { return ballArmed_; }
    [[nodiscard]] FXSettings* ballMarker() const { return ballMarker_.get(); }

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    // The owner, shooting, touched the ball for the first time.
    void ActivateBallEffect();
    // Disarms the ball and ends the marker.
    void EndBallEffect();

  protected:
    [[nodiscard]] virtual FX_TYPE BallEffectType() const = 0;
    // Hooks of the members that keep a hit flag.
    virtual void OnBallTouched() {}
    virtual void OnBallEnded() {}
    virtual void OnDirectReset() {}
    // What unsubscribing does to a marker still on the ball.
    virtual void EndMarkerOnUnsubscribe() { EndBallEffect(); }
    // True while the ball is armed; the ball is disarmed by taking it.
    bool TakeBall();
    void Disarm() { ballArmed_ = false; }

    engine::Ref<FXSettings> ballMarker_;

  private:
    void DirectReset() { OnDirectReset(); }

    bool ballArmed_ = false;
};
