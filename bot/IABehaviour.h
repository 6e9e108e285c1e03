// The bot controller of the pitch, holding its attacker and its emotes, the goal probability and the
// difficulty of a bot match, and the sides and ball the aim assist works on. The bot's turn routine is
// not built: BeginTurn only counts the turns it was handed, and Setup only keeps its two values.
#pragma once

#include <cstdint>

#include "bot/IAExpressions.h"
#include "bot/IAOfensive.h"
#include "engine/Component.h"
#include "engine/Object.h"

class BallController;
class PlayerController;

class IABehaviour : public engine::Component {
  public:
    IAOfensive iaOfensive;
    IAExpressions iaExpressions;
    float goalProb = 1.0f;
    float difficulty = 50.0f;
    engine::Ref<BallController> ball;
    engine::Ref<PlayerController> playerIA;
    engine::Ref<PlayerController> playerMe;

    // The bot match's goal probability (0 to 1) and difficulty, from the match hand's set-up.
    void Setup(float probGoal, float diff) {
        goalProb = probGoal;
        difficulty = diff;
    }

    // The match director hands the bot its turn (after the bot's elixir for the turn was added).
    void BeginTurn() { ++turnsBegun; }
    int32_t turnsBegun = 0;
};
