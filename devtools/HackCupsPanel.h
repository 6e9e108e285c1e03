// The developers' cups editor: shows the player's cups in a text input and closes on a whole number.
// The number is not applied to the profile.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UIInput;
}

class HackCupsPanel : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/HackCupsPanel";

    engine::Ref<engine::GameObject> buttonClose;
    engine::Ref<engine::GameObject> buttonSave;
    engine::Ref<engine::UIInput> input;

    using PanelTransitions::Hide;
    void Show(float delay) override;
    void OnApply();
    void OnClose();

    // Registers the template (a no-op once it is registered).
    static void RegisterTemplate();
};
