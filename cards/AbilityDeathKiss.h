// A second after each action its target loses every stamina bar left, with the knock-out rule (a Sacred
// cap keeps them). With the area rule it shows its area for 4 s after its set-up.
#pragma once

#include "cards/AbilityBase.h"

class AbilityDeathKiss : public AbilityBase {
  public:
    static constexpr float kKissDelay = 1.0f;
    static constexpr float kAreaDisplayDelay = 1.0f;
    static constexpr float kAreaDisplayTime = 4.0f;

    engine::Ref<FXSettings> killArea;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
};
