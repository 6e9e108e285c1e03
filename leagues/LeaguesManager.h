// The league definitions: for every league (indexed by the profile's current_league) its promotion and
// relegation zones, the frame art of its players' pictures and the reward of each final place. Only the
// records exist so far: nothing loads the table yet, so the list is empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "platform/Json.h"

class LeaguesManager : public engine::Component {
  public:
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

    // Registers in the game manager.
    void Start() override;
};
KV_JSON_FIELDS(LeaguesManager::RewardLeague, cardType, cardAmount, coins, gems)
KV_JSON_FIELDS(LeaguesManager::League, idleagues, name, positionsUp, positionsDown, rangeInternal,
               rangeExternal, listRewards)
