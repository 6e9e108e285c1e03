// One entry of an in-match deck queue (the player's hand queue and the bot's deck): a card and its level.
#pragma once

#include <cstdint>

class CardDeck {
  public:
    CardDeck() = default;
    CardDeck(int32_t id, int32_t level) : ID(id), level(level) {}

    int32_t ID = 0;
    int32_t level = 0;
};
