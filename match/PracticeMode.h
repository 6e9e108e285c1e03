// Practice: a match against the bot that counts for nothing (no cups, statistics, streaks, chests or
// league goals). It starts through the match tab's road (matchmaking screen, room service, bot match) and
// asks before the player leaves it early.
#pragma once

#include "engine/Component.h"

class PracticeMode : public engine::Component {
  public:
    // Registers itself in the game manager.
    void Start() override;
    void OnDestroy() override;

    // The practice button of the menu.
    void InitMatch();
    // The match screen's end-practice button: the leave question.
    void ExitMatch();
    // The answers: leave (the authority then ends the match), or play on.
    void ExitYes();
    void ExitNot() {}
};
