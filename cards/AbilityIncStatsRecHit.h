// The owner grows with every hit it lands while its side has the turn: Power, Shoot, Tackle and Resistence
// each rise by `amount` times the card's base value, without bound. Every hit counts once directly, and
// once more through the targeting when the trigger list holds OnHitPlayer too.
#pragma once

#include "cards/AbilityBase.h"

namespace engine {
class ParticleSystem;
}

class AbilityIncStatsRecHit : public AbilityBase {
  public:
    engine::ParticleSystem* particleInit = nullptr;
    engine::ParticleSystem* particleIdle = nullptr;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override;

  private:
    void Hit(CapController* cap);
};
