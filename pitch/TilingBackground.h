// A background texture that scrolls by itself: every frame its texture rectangle moves by (speedX,
// speedY); a coordinate that passes 1 comes back as 1 minus itself.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UITexture;
}

class TilingBackground : public engine::Component {
  public:
    engine::Ref<engine::UITexture> imageTexture;
    float speedX = 0.0f;
    float speedY = 0.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DoUpdate();
};
