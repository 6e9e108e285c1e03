// What the game core needs of the tables in leagues/: the entry threshold in cups of each division, first
// division first, and the frame ranges of a league. leagues/ fills the hooks at start-up
// (InstallLeagueHooks); empty, or without the tables, there are no divisions and no league frames.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace core {

// The two numbers that choose a league's frame art around a player picture.
struct LeagueFrame {
    int32_t rangeInternal = 0;
    int32_t rangeExternal = 0;
};

struct LeagueHooks {
    std::function<std::vector<int32_t>()> divisionCups;
    std::function<std::optional<LeagueFrame>(int32_t idLeague)> leagueFrame;
};

LeagueHooks& Leagues();

// The divisions' thresholds; empty without a season table.
[[nodiscard]] std::vector<int32_t> DivisionCups();
// The frame of that league; none outside the league table or without one.
[[nodiscard]] std::optional<LeagueFrame> FrameOfLeague(int32_t idLeague);

}  // namespace core
