// The emoji view of the deck screen. So far only its set-up, which the emoji tab calls.
#pragma once

#include "engine/Component.h"

class ContainerEmoji : public engine::Component {
  public:
    void Setup() {}
};
