// The bot's emotes. Only the post-hit hook the pitch calls exists so far; the bot issue completes it.
#pragma once

#include <cstdint>

class IAExpressions {
  public:
    // The ball struck a post of the bot's goal.
    void OnStickHitted() { ++stickHits; }
    int32_t stickHits = 0;
};
