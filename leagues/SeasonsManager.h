// The season table: the divisions of the season in division order, each with its entry threshold in
// cups, as the player profile reads them. Nothing loads it, so it stays empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/Json.h"

struct Season {
    int32_t idseasons = 0;
    std::string name;
    int32_t cups = 0;  // the division's threshold
    int32_t coinsWin = 0;
};
KV_JSON_FIELDS(Season, idseasons, name, cups, coinsWin)

class SeasonsManager : public engine::Component {
  public:
    std::vector<Season> seasons;  // seasons[0] is the first division
};
