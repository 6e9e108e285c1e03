// The free chest of the match tab, opened once every 4 hours of server time. Only what the match tab calls
// exists so far.
#pragma once

#include "engine/Component.h"

class FreeChest : public engine::Component {
  public:
    // The chest is available.
    bool isToOpen = true;

    // Reads whether the chest is available (its look is not built yet).
    void Setup();
};
