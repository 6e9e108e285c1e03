// The league definitions: for every league (indexed by the profile's current_league) its promotion and
// relegation zones, the frame art of its players' pictures and the reward of each final place. Loaded by
// the loading routine from the device's copy "LEAGUE_INFO_DATA", the web service ("leaguesInfo.php") or
// the shipped resource "Leagues".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "leagues/CachedTable.h"
#include "platform/Json.h"
#include "platform/Result.h"

class LeaguesManager : public engine::Component {
  public:
    static constexpr const char* kCacheKey = "LEAGUE_INFO_DATA";
    static constexpr const char* kShippedResource = "Leagues";
    static constexpr const char* kService = "leaguesInfo.php";
    static constexpr const char* kDisconnectCode = "leaguesInfo:1";

    struct RewardLeague {
        Structs::CardRarity cardType = Structs::CardRarity::Common;
        int32_t cardAmount = 0;
        int32_t coins = 0;
        int32_t gems = 0;
    };
    struct League {
        int32_t idleagues = 0;
        std::string name;
        // Places 1..positionsUp go up; places above 50 - positionsDown go down (0: nobody does).
        int32_t positionsUp = 0;
        int32_t positionsDown = 0;
        int32_t rangeInternal = 0;
        int32_t rangeExternal = 0;
        // listRewards[p - 1] is the reward of final place p.
        std::vector<RewardLeague> listRewards;
    };

    std::vector<League> leagues;
    bool IsLeaguesLoaded = false;

    // The league of that number; null outside the table.
    [[nodiscard]] const League* GetLeague(int32_t index) const;

    // From the web service when the shipped data is out of date, else from the shipped resource.
    void LoadLeaguesInfo();
    // From the device's copy; falls back to LoadLeaguesInfo when the copy cannot be used.
    void LoadLeaguesInfoFromFile();
    // Applies a deciphered definitions text; fails, changing nothing, on text that is no JSON object or
    // whose "leagues" is no list of leagues.
    [[nodiscard]] platform::Status LoadLeagues(std::string_view json);
    [[nodiscard]] int32_t numTrys() const { return table_.numTrys(); }

    // Registers in the game manager.
    void Start() override;

  private:
    CachedTable table_{*this,
                       {kCacheKey, kShippedResource, kService, WebRequestDirector::ERROR_TYPES::leagueInfo,
                        kDisconnectCode, "LeaguesManager"},
                       [this](std::string_view json) { return LoadLeagues(json); },
                       IsLeaguesLoaded};
};
KV_JSON_FIELDS(LeaguesManager::RewardLeague, cardType, cardAmount, coins, gems)
KV_JSON_FIELDS(LeaguesManager::League, idleagues, name, positionsUp, positionsDown, rangeInternal,
               rangeExternal, listRewards)
