// What the arena screens share: the texts of stadiums and divisions by number, the profile, the season
// table's thresholds, the greys of the rows above the player and the rows' common parts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

class PlayerManager;
class UISpriteMOD;
namespace engine {
class GameObject;
}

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

// A ladder row's object w x h under parent, with its back (the row's button) and its highlight ring.
struct Row {
    engine::GameObject* go = nullptr;
    UISpriteMOD* back = nullptr;
    engine::GameObject* highlight = nullptr;
};
Row MakeRow(engine::GameObject* parent, const char* name, const char* backSprite, int w, int h);

}  // namespace arena
