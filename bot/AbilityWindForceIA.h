// The wind on the twins: when the shot twin is shot, every other twin in the band along the shot (the
// ability's radius long, 2 wide) is pushed away from the shot line by the drag vector turned a quarter,
// times the ability's amount, divided by its distance to the line (at least 3), so the prediction sees
// the push.
#pragma once

#include <vector>

#include "bot/AbilityBaseIA.h"

class AbilityWindForceIA : public AbilityBaseIA {
  public:
    static constexpr float kBandWidth = 2.0f;
    // The shot line runs from the shooter toward this many drag vectors from the pitch's origin.
    static constexpr float kLineLength = 30.0f;
    // Twins nearer the shot line than this are pushed as if they stood this far.
    static constexpr float kMinDistance = 3.0f;

    // The twins in the band while a shot's push is worked out.
    std::vector<CapSimulationCollider*> listCapsAffected;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnShot();
};
