// The body of a tutorial cap: the stop rule runs while the tutorial reports a shot, whatever the match
// state, and contacts only raise the first-touch events and effects, without kick, damage or shake.
#pragma once

#include "pitch/CapPhysics.h"

class CapPhysicsTutorial : public CapPhysics {
  public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  protected:
    void FixedTick() override;
};
