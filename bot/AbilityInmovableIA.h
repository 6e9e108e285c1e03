// The immovable cap on the twins: each simulated shot starts from the real cap's anchoring (the twins'
// reset copies its kinematic flag); the twin is let go when it is shot or makes a defence move, and at
// levels 2 and 3 anchored again where it comes to rest, as the real ability freezes it.
#pragma once

#include "bot/AbilityBaseIA.h"

class AbilityInmovableIA : public AbilityBaseIA {
  public:
    bool isActive = false;
    bool isCompleted = false;
    bool isBeforeActive = false;

    void Setup(CapSimulationCollider* cap, const GameInfoManager::CharacterProgression& step) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnShot();
    void OnDefense();
    void OnStopPlayer();
    void OnResetPosition();

  private:
    void Anchor();
};
