// The hologram on the twins: a copy of the owner's hologram on the twin's hidden pitch. Each simulated shot
// starts with the real hologram (standing where it stands, or gone), so a copy knocked away in one
// candidate stands again in the next; the owner's simulated shot leaves the copy at its place.
#pragma once

#include "bot/AbilityBaseIA.h"

class HologramIA;

class AbilityHologramIA : public AbilityBaseIA {
  public:
    engine::Ref<HologramIA> hologramActived;

    void Setup(CapSimulationCollider* cap, const GameInfoManager::CharacterProgression& step) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void FinishAbility() override;
    void OnShot();
    // The copy takes the real hologram's state.
    void OnResetPosition();

  private:
    void OnStep();
    engine::Ref<SimulationPitch> stepping_;
};
