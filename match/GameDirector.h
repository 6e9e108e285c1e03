// The match state machine. Only the state the game core reads exists so far; the match issue completes it.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"

class GameDirector : public engine::Component {
  public:
    Structs::GameState gameState = Structs::GameState::NoGame;
    // The current match is against the bot.
    bool vsIA = false;
    // Id (1 or 2) of the side in turn.
    int32_t idTurn = 1;
    // A goal sequence is being shown (until the next begin of turn).
    bool isGoal = false;
    // The local player made a non-zero shot in its turn.
    bool hasShot = false;
    Structs::MatchOpponentType matchOpponentType = Structs::MatchOpponentType::Normal;

    // Registers itself in the game manager when it is created.
    void Awake() override;
    void OnDestroy() override;

    // The match director of the running match: the game manager's, else the last one created.
    static GameDirector* Current();
    // The given side id is the local player's seat.
    [[nodiscard]] bool IsMyTurn(int32_t id) const;
    [[nodiscard]] bool isMyTurn() const { return IsMyTurn(idTurn); }
    // The match enters the shooting phase: every cap's auras and aiming aids are cleared.
    void DoShot(bool withCheckEnd);

  private:
    static inline GameDirector* current_ = nullptr;
};
