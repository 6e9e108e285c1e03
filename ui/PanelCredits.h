// The credits: the scroll of credits moves up by itself, speed units every frame, until its local y reaches
// limitMove. Its close does not use the back-key list.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UIScrollView;
}

class PanelCredits : public PanelTransitions {
  public:
    engine::Ref<engine::UIScrollView> scroll;
    // Units moved per frame.
    float speed = 1.0f;
    // The scroll's local y at which the movement stops.
    float limitMove = 0.0f;

    // Shows the credits from their start.
    void Setup();
    void OnClose() { Hide(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DoUpdate();
    engine::Vector3 start_;
};
