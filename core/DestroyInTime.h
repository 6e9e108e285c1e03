// Removes its object a set time after it starts (short-lived effects and notices).
#pragma once

#include "engine/Component.h"

class DestroyInTime : public engine::Component {
  public:
    float timeToDestroy = 0.0f;  // seconds of game time

    void Start() override;

  private:
    engine::Routine DestroyLater();
};
