// Relays the engine's frame, fixed-step and late-frame callbacks to the event hub, through which every
// behaviour of the game ticks.
#pragma once

#include "engine/Component.h"

class UpdateManager : public engine::Component {
  public:
    UpdateManager();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    [[nodiscard]] bool Relays() const;
    bool relays_ = true;
};
