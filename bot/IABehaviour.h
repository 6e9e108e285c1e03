// The bot controller of the pitch, holding its attacker and its emotes. The bot's turn routine is not
// built: BeginTurn only counts the turns it was handed.
#pragma once

#include <cstdint>

#include "bot/IAExpressions.h"
#include "bot/IAOfensive.h"
#include "engine/Component.h"

class IABehaviour : public engine::Component {
  public:
    IAOfensive iaOfensive;
    IAExpressions iaExpressions;

    // The match director hands the bot its turn (after the bot's elixir for the turn was added).
    void BeginTurn() { ++turnsBegun; }
    int32_t turnsBegun = 0;
};
