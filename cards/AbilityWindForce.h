// Caps of the band along the owner's aim are blown sideways when its shot starts: each is pushed away
// from the shot line with the ability's strength, whole-numbered in each component. The device that
// sends the shot pushes and lists the pushes in the shot message; the other device applies the listed
// pushes it received. Kinematic caps are not pushed.
#pragma once

#include "cards/AbilityShotBand.h"

namespace engine {
class ParticleSystem;
}

class AbilityWindForce : public AbilityShotBand {
  public:
    // Width of the band across the aim; its length is the ability's radius.
    static constexpr float kBandWidth = 2.0f;

    engine::ParticleSystem* windParticles = nullptr;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void OnPreShot();
};
