// The purchase confirmation popup, with what the menu shell reads of it: the one instance, made on first use
// from "UI/PanelConfirm" under the menu panel, and whether it was made. It has no contents.
#pragma once

#include "core/PanelTransitions.h"

class PanelConfirm : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelConfirm";

    // The popup, created on first use under the menu panel; null when it cannot be made.
    static PanelConfirm* Instance();
    // True once the popup has been created.
    static bool isValid();

    void Awake() override;
};
