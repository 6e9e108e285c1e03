// The wind on the twins: when the shot twin is shot, the twins in the band along the shot (the ability's
// radius long, 2 wide) that the real ability would push are pushed as the real ability pushes them, whole
// numbers of its strength across the shot line, so the prediction sees the push.
#pragma once

#include <vector>

#include "bot/AbilityBaseIA.h"

class AbilityWindForceIA : public AbilityBaseIA {
  public:
    static constexpr float kBandWidth = 2.0f;

    // The twins in the band at the last shot.
    std::vector<CapSimulationCollider*> listCapsAffected;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnShot();
};
