/*
 * Compares the stage on screen with the director's, moves on by at most one stage and fills the
 * bar with the share of turns played.
 */
#include "match/TurnsBar.h"

namespace {

float Share(int32_t played, int32_t total) {
    // A stage without turns counts as fully played, which also keeps the division from a zero
    // total.
    if (total <= 0) return 1.0f;
    return static_cast<float>(played) / static_cast<float>(total);
}

}  // namespace

TurnsBar::Result TurnsBar::Step(Structs::ExtendedState shown, Structs::ExtendedState director,
                                const Turns& turns) {
    using Stage = Structs::ExtendedState;
    Result r;
    r.stage = shown;
    const float extended = Share(turns.extendedTurns - turns.remainTurns, turns.extendedTurns);
    switch (shown) {
        case Stage::Normal:
            if (director == Stage::Extended1) {
                r.stage = Stage::Extended1;
                r.elixirLabel = "+" + std::to_string(turns.extendedTurnElixir);
                r.bar = extended;
            } else {
                // One turn is left out of both counts: with 10 gameTurns, 9 remaining give 0/9 and
                // 0 remaining give 9/9.
                r.bar = Share(turns.gameTurns - 1 - turns.remainTurns, turns.gameTurns - 1);
            }
            break;
        case Stage::Extended1:
            if (director == Stage::Extended2) {
                r.stage = Stage::Extended2;
                r.elixirLabel = "+" + std::to_string(turns.extended2TurnElixir);
                r.bar = 1.0f;
            } else {
                r.bar = extended;
            }
            break;
        case Stage::Extended2:
            r.bar = 1.0f;
            break;
    }
    return r;
}
