// The request records of the end of a league ("userFinishLeague.php") and of a season
// ("userFinishSeason.php"), sent enciphered as the form field "info".
#pragma once

#include <cstdint>

#include "platform/Json.h"

class RequestFinishLeague {
  public:
    int32_t idplayer = 0;
    int32_t idleagues = 0;
    // The player's final place in the league table (40 without a row of its own).
    int32_t position = 0;
};
KV_JSON_FIELDS(RequestFinishLeague, idplayer, idleagues, position)

class RequestFinishSeason {
  public:
    int32_t idplayer = 0;
};
KV_JSON_FIELDS(RequestFinishSeason, idplayer)
