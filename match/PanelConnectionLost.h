// The panel over the pitch while the room connection of a match is lost: the lost look while the device
// reconnects, the rejoined look once it is back in its seat and waits for the authority's state.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PanelConnectionLost : public PanelTransitions {
  public:
    engine::Ref<engine::UILabel> labLostConnection;
    engine::Ref<engine::UILabel> labReconnecting;
    engine::Ref<engine::UILabel> labPleaseWait;
    engine::Ref<engine::UISprite> iconWifi;

    using PanelTransitions::Hide;
    // The panel base's show after delay, in the lost look.
    void Show(float delay) override;
    // The rejoined look.
    void Connected();

    // A panel with its labels and icon under parent, hidden.
    static PanelConnectionLost* Create(engine::GameObject* parent);
};
