// Cleanses the caps of its area: a Confused, Stunned or Poisoned target loses every state but Exhausted
// and Sacred. With any other targeting rule it only counts. Shows the area once after its set-up.
#pragma once

#include "cards/AbilityBase.h"

class AbilityRemoveAlteredState : public AbilityBase {
  public:
    static constexpr float kAreaDisplayDelay = 0.5f;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
};
