// What the matchmaking screen needs of the scripted first match (tutorial/), which fills the hooks at
// start-up: its start in place of the ordinary match, and its switch-off before any other match.
#pragma once

#include <functional>

namespace match {

struct ScriptedMatchHooks {
    // Takes the match over; false when there is no scripted match to start.
    std::function<bool()> startMatch;
    // Switches the scripted match off and hides its coach dialog.
    std::function<void()> disableTutorial;
    // The formation of the scripted opponent's side (its room has no player 2 of its own); -1: none.
    int opponentFormation = -1;
};

ScriptedMatchHooks& ScriptedMatch();

// Whether the match about to start is the scripted first one: the profile's first real match (one match
// played, the drill), not a practice or friend match, with the scripted match installed.
[[nodiscard]] bool ScriptedMatchAhead();

}  // namespace match
