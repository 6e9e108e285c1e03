// What the match reads of its neighbours at every turn: the player's profile and the game data. Without
// a game manager or profile (a bare pitch) the match behaves as for a player past the first matches.
#pragma once

#include <cstdint>

class GameInfoManager;
class PlayerManager;

namespace match {

// The game manager's profile; null when there is none.
[[nodiscard]] PlayerManager* Profile();
// The player's won matches; -1 without a profile.
[[nodiscard]] int32_t ProfileWins();
// The game data in use; null when none is loaded.
[[nodiscard]] GameInfoManager* GameData();

}  // namespace match
