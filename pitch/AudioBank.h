// The persistent holder of the game's audio clip slots. Every sound of the game goes through named audio
// events, so nothing reads these slots; they stay for the sound content to fill. The first bank that wakes
// survives scene loads; a later one removes its own object.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

// A clip slot: the name of a clip of the sound content (empty: none).
using AudioClipSlot = std::string;

class AudioBank : public engine::Component {
  public:
    // The registered bank; null when none is.
    [[nodiscard]] static AudioBank* instance();

    AudioClipSlot introLogos, introGame, musicMenu, musicGame, beginMatch, afterGoal, hitPlayer, hitBall,
        hitWall, goal, goalFail, endTurnTime, victoryGame, defeatGame, tieGame;
    std::vector<AudioClipSlot> listSummonSounds, listSummonOutSounds, listChargeSounds, listShootSounds,
        listSpellSounds, listTimeCountdown;

    void Awake() override;
};
