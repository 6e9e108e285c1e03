// The emoji view of the deck screen, with its set-up, which the emoji tab calls. Not built: the emojis.
#pragma once

#include "engine/Component.h"

class ContainerEmoji : public engine::Component {
  public:
    void Setup() {}
};
