// The bot's card player. Only the set-up and the card-play entry the turn routine calls exist: the card
// play itself is not built, so no card is ever played.
#pragma once

#include <cstdint>

class IASummoner {
  public:
    void Setup() { ++setups; }
    // Plays one affordable card; true when a card was played.
    bool SummonCard() {
        ++summonAttempts;
        return false;
    }

    int32_t setups = 0;
    int32_t summonAttempts = 0;
};
