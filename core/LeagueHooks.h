// What the player profile needs of the season table in leagues/: the entry threshold in cups of each
// division, first division first. leagues/ fills the hook at start-up (InstallLeagueHooks); empty, or
// without a season table, there are no divisions.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

struct LeagueHooks {
    std::function<std::vector<int32_t>()> divisionCups;
};

LeagueHooks& Leagues();

// The divisions' thresholds; empty without a season table.
[[nodiscard]] std::vector<int32_t> DivisionCups();

}  // namespace core
