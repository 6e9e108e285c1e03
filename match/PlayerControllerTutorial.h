// The side used by the scripted first match: the local side may be controlled whatever the turn, and
// the side listens to no hub event.
#pragma once

#include "match/PlayerController.h"

class PlayerControllerTutorial : public PlayerController {
  public:
    [[nodiscard]] bool CanControl() const override { return ItsMine(); }

  protected:
    [[nodiscard]] bool ListensToHub() const override { return false; }
};
