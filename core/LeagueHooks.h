// What the game core needs of the tables in leagues/: the entry threshold in cups of each division, first
// division first, the frame ranges of a league, and the loading routine's league and season steps.
// leagues/ fills the hooks at start-up (InstallLeagueHooks); empty, or without the tables, there are no
// divisions and no league frames, and the steps are logged and stepped over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Routine.h"

namespace core {

// The two numbers that choose a league's frame art around a player picture.
struct LeagueFrame {
    int32_t rangeInternal = 0;
    int32_t rangeExternal = 0;
};

struct LeagueHooks {
    std::function<std::vector<int32_t>()> divisionCups;
    std::function<std::optional<LeagueFrame>(int32_t idLeague)> leagueFrame;
    // Start a load of the league definitions or the season divisions: from the device's copy when
    // fromCache, else afresh. False when there is no manager.
    std::function<bool(bool fromCache)> loadLeagues;
    std::function<bool()> isLeaguesLoaded;
    std::function<bool(bool fromCache)> loadSeasons;
    std::function<bool()> isSeasonsLoaded;
};

LeagueHooks& Leagues();

// The divisions' thresholds; empty without a season table.
[[nodiscard]] std::vector<int32_t> DivisionCups();
// The frame of that league; none outside the league table or without one.
[[nodiscard]] std::optional<LeagueFrame> FrameOfLeague(int32_t idLeague);

// The loading routine's league and season steps: the table from the device's copy when the stored data
// version is current (cacheIsCurrent), else afresh; then waits frame by frame until it is in place.
// Return at once when there is no manager.
engine::Routine LoadLeagueTable(bool cacheIsCurrent);
engine::Routine LoadSeasonTable(bool cacheIsCurrent);

}  // namespace core
