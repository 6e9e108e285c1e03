// The pedestal under a cap's model: it keeps the cap size and the side's look it was set up for. Not
// built: its drawing.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"

class PedestalBase : public engine::Component {
  public:
    Structs::CapSize capSize = Structs::CapSize::Small;
    // The local side's look.
    bool isP1 = true;

    void Setup(Structs::CapSize size, bool p1) {
        capSize = size;
        isP1 = p1;
    }
};
