// The panel shown while the network is unreachable: the web-request path shows it on a failed attempt and
// hides it once an attempt gets through. It lives on its own UI root, kept across scene loads.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class PanelNoInternet : public PanelTransitions {
  public:
    static constexpr const char* kTextKey = "NetworkWaiting";

    // The panel's persistent objects: a UI root in front of every scene with a strip and its text.
    static PanelNoInternet* Create();

    // Kept across scene loads.
    void Awake() override;
    // Registers itself as the game manager's panelNoInternet and hides at once.
    void Start() override;
    // Shows the text in the current language.
    void Show(float delay) override;
    using PanelTransitions::Hide;

  private:
    engine::Ref<engine::UILabel> text_;
};
