// The cap of the scripted tutorial match: it shoots at once, with no message, no match phase change and
// no wind-up.
#pragma once

#include "pitch/CapController.h"

class CapControllerTutorial : public CapController {
  public:
    void ShotWithDrag(engine::Vector2 shotDirection) override;
    void DoShot(engine::Vector2 shotDirection) override;
};
