// The player card of the match tab. Only what the match tab calls exists so far.
#pragma once

#include "engine/Component.h"

class MainPlayerInfo : public engine::Component {
  public:
    // Draws the league frame, the picture, the stats and the mail badge (not built yet).
    void Setup() {}
};
