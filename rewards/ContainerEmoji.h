// The emoji view of the deck screen, with its set-up, which the emoji tab calls. It shows no emojis.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class ContainerEmoji : public engine::Component {
  public:
    void Setup() {}
    // The emoji slots and the kit of deck idDeck (nothing to show yet).
    void ChangeDeck(int32_t /*idDeck*/) {}
};
