// One explosion per set-up, halfway between the owner and its first target: every cap within `radius` of
// the blast that passes the filters and still has stamina is hit for the owner's ability-effect stat (the
// owner and its own side too, when the filters let them in). The knock-out rule waits for the turn's end.
#pragma once

#include "cards/AbilityBase.h"

class AbilityChili : public AbilityBase {
  public:
    static constexpr float kIdleDelay = 1.0f;

    engine::Ref<FXSettings> areaExplossion;
    engine::Ref<FXSettings> idleExplossion;
    bool firstExplossion = false;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override;
};
