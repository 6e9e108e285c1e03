// The rule of the match screen's bar of turns: which extended stage the screen shows after a turn start,
// how full the bar is and what the stage's elixir label says. The screen moves one stage at a time
// (Normal to Extended1 to Extended2); a jump of the director over a stage leaves the screen where it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Structs.h"

struct TurnsBar {
    struct Turns {
        int32_t gameTurns = 0;
        int32_t extendedTurns = 0;
        int32_t remainTurns = 0;
        int32_t extendedTurnElixir = 0;
        int32_t extended2TurnElixir = 0;
    };
    struct Result {
        Structs::ExtendedState stage = Structs::ExtendedState::Normal;
        // Share of the stage's turns played, 0..1.
        float bar = 0.0f;
        // The new elixir label ("+N") when the screen entered a stage now.
        std::optional<std::string> elixirLabel;
    };

    // The screen showed `shown`; the director is in `director`.
    [[nodiscard]] static Result Step(Structs::ExtendedState shown, Structs::ExtendedState director,
                                     const Turns& turns);
};
