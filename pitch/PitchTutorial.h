// What the pitch asks of the scripted first match while it runs: its aim arrow, its phase and what it lets
// the player do. The tutorial installs how to find it; without it there is no scripted match.
#pragma once

#include "core/Structs.h"

class ArrowCap;

class PitchTutorial {
  public:
    virtual ~PitchTutorial() = default;

    // The scripted match running now, or null.
    [[nodiscard]] static PitchTutorial* Current();
    // find stays the way to the scripted match until the process state is reset.
    static void Install(PitchTutorial* (*find)());

    [[nodiscard]] virtual ArrowCap* arrowCap() const = 0;
    [[nodiscard]] virtual Structs::TutorialGamePhase tutorialPhase() const = 0;
    [[nodiscard]] virtual bool canShot() const = 0;
    [[nodiscard]] virtual bool canDefense() const = 0;
    [[nodiscard]] virtual bool isShoting() const = 0;
};
