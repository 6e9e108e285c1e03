// The developers' frame-rate meter: counts the hub's frame updates and measures the rate over each
// interval of real time. Nothing in the game reads it.
#pragma once

#include <cstdint>

#include "engine/Component.h"

class FPSCounter : public engine::Component {
  public:
    float updateInterval = 0.5f;
    double lastInterval = 0.0;
    int32_t frames = 0;
    float timeNow = 0.0f;
    float fps = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void UpdateMethod();
};
