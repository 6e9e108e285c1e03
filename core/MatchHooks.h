// What the game core needs to know of the running match (match/): its state, whether it is against the
// bot and what kind of opponent it has. match/ fills the hook at start-up (InstallMatchHooks).
#pragma once

#include <functional>
#include <optional>

#include "core/Structs.h"

namespace core {

struct MatchStatus {
    Structs::GameState gameState = Structs::GameState::NoGame;
    bool vsIA = false;
    Structs::MatchOpponentType matchOpponentType = Structs::MatchOpponentType::Normal;
    // The local player is taking the turn.
    bool myTurn = false;
};

struct MatchHooks {
    // The match director of the running match; nothing when there is none.
    std::function<std::optional<MatchStatus>()> currentMatch;
};

MatchHooks& Match();

// The running match's status; nothing without a match director or an installed hook.
[[nodiscard]] std::optional<MatchStatus> CurrentMatch();

}  // namespace core
