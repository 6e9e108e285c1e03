// What the arena screens share: the texts of stadiums and divisions by number, the profile, the season
// table's thresholds and the greys of the rows above the player.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

class PlayerManager;

namespace arena {

// The tint of an icon above the player's stadium or division.
inline constexpr engine::Color kGrey = engine::Color::gray();

// prefix + the number with two digits ("Estadio03").
[[nodiscard]] std::string Numbered(const char* prefix, int32_t n);
// The localised text of a key.
[[nodiscard]] std::string Text(const std::string& key);
// "SeasonsDivisionTitle" + " " + (number of divisions - index).
[[nodiscard]] std::string DivisionNumber(int32_t idDivision);
// The division's threshold; none outside the season table.
[[nodiscard]] bool DivisionCups(int32_t idDivision, int32_t& cups);
[[nodiscard]] int32_t DivisionCount();
// The player's profile; none before the game manager has one.
[[nodiscard]] PlayerManager* Player();

}  // namespace arena
