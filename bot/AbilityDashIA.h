// The dash on the twins: the shot twin passes through the twins of the cap sizes its level passes (and the
// hologram copies of a level not above its own) until, as for the real cap, it has slowed to a speed of 2
// after a tenth of a second, or touches the ball; at the latest when it rests or the twins are reset.
#pragma once

#include <utility>
#include <vector>

#include "bot/AbilityBaseIA.h"

namespace engine {
class GameObject;
}

class AbilityDashIA : public AbilityBaseIA {
  public:
    int capLayer = 9;
    // Each passed body's layer before the dash.
    std::vector<std::pair<engine::GameObject*, int>> capsLayer;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void FinishAbility() override { Restablish(); }
    void OnShot();
    // Every layer back as before the dash.
    void Restablish();
    [[nodiscard]] bool Passes(int32_t capSize) const;

  private:
    // Steps of 0.02 s before the dash may end.
    static constexpr int32_t kFirstSteps = 5;
    void OnStep();
    engine::Ref<SimulationPitch> stepping_;
    int32_t steps_ = -1;
};
