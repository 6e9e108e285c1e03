// Cancels its parent's own turn every frame, so the object keeps its facing while the parent spins.
#pragma once

#include "engine/Component.h"

class FixLocalRotation : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DoUpdate();
};
