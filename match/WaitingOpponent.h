// The waiting-for-the-opponent counter: blank for the first 2 s after it is enabled, then the whole seconds
// left of 10, down to 0, where it stays.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class WaitingOpponent : public engine::Component {
  public:
    static constexpr float kStartTime = 12.0f;
    static constexpr float kShownFrom = 10.0f;

    engine::Ref<engine::UILabel> labWait;
    float currentTime = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Tick();
};
