// The pedestal under a character on its cap: as wide as the cap, in player 1's or player 2's colours,
// and turned half round on player 2's device so that it faces that player's turned view.
#pragma once

#include <string>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

class PedestalBase : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> baseIcon;
    // Sprites of player 1's and player 2's pedestal.
    std::string textureP1;
    std::string textureP2;
    // Only the turn for player 2 applies; scale and sprite stay.
    bool onlyRotate = false;
    // The cap size and the side's look it was set up for.
    Structs::CapSize capSize = Structs::CapSize::Small;
    bool isP1 = true;

    void Setup(Structs::CapSize size, bool p1);
};
