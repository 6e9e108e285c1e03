// A gunman with `amount` shots (rounded up) for its whole life: each action on a target that still has
// stamina fires one, landing waitTimeShot seconds later, and every shot lands amountTimeShot later than the
// one before. A shot hits for the owner's ability-effect stat, with the knock-out rule.
#pragma once

#include "cards/AbilityBase.h"

class AbilityKillShot : public AbilityBase {
  public:
    int32_t counter = 0;
    // Preset on the template: the delay of the next shot, and how much each shot adds to it.
    float waitTimeShot = 0.5f;
    float amountTimeShot = 0.4f;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;

  private:
    engine::Routine ShotRoutine(engine::Ref<CapController> target, float seconds);
};
