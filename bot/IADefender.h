// The bot's defence. Only the hook the match director calls exists, and it only counts its calls: the
// blocking moves are not built.
#pragma once

#include <cstdint>

class IADefender {
  public:
    // A new global turn of a bot match starts with the human in turn.
    static void OnBeginTurnDefense() { ++beginTurnDefenses; }
    static int32_t beginTurnDefenses;
};
