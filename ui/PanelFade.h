// The menu's full-screen fade: it covers the screen, runs a callback while the screen is covered, and
// uncovers it again. Only the cover panel's alpha changes (0 transparent, 1 opaque).
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UIPanel;
}  // namespace engine

class PanelFade : public engine::Component {
  public:
    engine::Ref<engine::UIPanel> panel;

    // Fades in over `time` seconds, runs actionOnFade (an error in it is logged), then fades out over `time`.
    void DoFade(float time, std::function<void()> actionOnFade);
    // Covers the screen at once and fades out over `time`; a DoFade still running goes on.
    void ForceFinishFade(float time);

    void Start() override;

    // A cover over the whole screen under parent, drawn over panels of lower depth; transparent until used.
    static PanelFade* Create(engine::GameObject* parent, int depth);
};
