// Keeps the character model upright and turns it toward the cap's heading; the dressing issue turns it.
#pragma once

#include "engine/Component.h"

class CharacterFixRotation : public engine::Component {
  public:
    void Setup() {}
};
