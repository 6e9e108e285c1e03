// The bot's emotes. Only the hooks the pitch and the match director call exist, and they only count
// their calls: the emote personality is not built.
#pragma once

#include <cstdint>

class PlayerController;

class IAExpressions {
  public:
    // The bot match's set-up with the bot's side.
    void Setup(PlayerController* /*playerIA*/) { ++setups; }
    int32_t setups = 0;

    // The ball struck a post of the bot's goal.
    void OnStickHitted() { ++stickHits; }
    int32_t stickHits = 0;

    // A new global turn of a bot match starts: the bot attacks, or the human does.
    static void OnBeginTurnAttack() { ++beginTurnAttacks; }
    static void OnBeginTurnDefense() { ++beginTurnDefenses; }
    static int32_t beginTurnAttacks;
    static int32_t beginTurnDefenses;
};
