// The developers' safe-area readout: a label that shows the screen's safe area every frame.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class TestNotch : public engine::Component {
  public:
    engine::Ref<engine::UILabel> labInfo;

    void OnEnable() override;
    void OnDisable() override;

    // "Safe Area X:0 Y: 0 W: 720 H: 1280" for the area given.
    [[nodiscard]] static std::string Describe(engine::Rect area);

  private:
    void UpdateMethod();
};
