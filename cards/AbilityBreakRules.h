// Caps in the band along the owner's aim are pushed off the shot line when the owner's shot starts, on
// both devices: away from the line, to the side of the aim they stand on (a cap on the line goes to the
// right), harder the nearer they stand. The band is longer at higher levels.
#pragma once

#include "cards/AbilityShotBand.h"

class AbilityBreakRules : public AbilityShotBand {
  public:
    static constexpr float kBandWidth = 10.0f;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void OnShot();
    // The band's length at the ability's level.
    [[nodiscard]] float BandLength() const;
};
