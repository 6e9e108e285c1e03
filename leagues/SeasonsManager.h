// The season table: the divisions of the season, lowest first, each with its entry threshold in cups, as
// the player profile reads them. Loaded by the loading routine right after the league definitions, in the
// same way: the device's copy "SEASON_INFO_DATA", the web service ("seasonsInfo.php") or the shipped
// resource "Seasons".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "leagues/CachedTable.h"
#include "platform/Json.h"
#include "platform/Result.h"

struct Season {
    int32_t idseasons = 0;
    std::string name;
    int32_t cups = 0;  // the division's threshold
    int32_t coinsWin = 0;
};
KV_JSON_FIELDS(Season, idseasons, name, cups, coinsWin)

class SeasonsManager : public engine::Component {
  public:
    static constexpr const char* kCacheKey = "SEASON_INFO_DATA";
    static constexpr const char* kShippedResource = "Seasons";
    static constexpr const char* kService = "seasonsInfo.php";
    static constexpr const char* kDisconnectCode = "seasonsInfo:1";

    std::vector<Season> seasons;  // seasons[0] is the first division
    bool IsSeasonsLoaded = false;

    void LoadSeasonsInfo();
    void LoadSeasonsInfoFromFile();
    // Applies a deciphered divisions text; fails, changing nothing, on text that is no JSON object or
    // whose "seasons" is no list of divisions.
    [[nodiscard]] platform::Status LoadSeasons(std::string_view json);
    [[nodiscard]] int32_t numTrys() const { return table_.numTrys(); }

    // Registers in the game manager.
    void Start() override;

  private:
    CachedTable table_{*this,
                       {kCacheKey, kShippedResource, kService, WebRequestDirector::ERROR_TYPES::seasonInfo,
                        kDisconnectCode, "SeasonsManager"},
                       [this](std::string_view json) { return LoadSeasons(json); },
                       IsSeasonsLoaded};
};
