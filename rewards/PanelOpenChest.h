// The chest-opening show of the menu. Only what the panels read of it so far: the one instance, made on
// first use from "UI/PanelOpenChest" under the menu's chest camera, and its panel-base flag isShowing.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Object.h"

class PanelOpenChest : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelOpenChest";

    // The panel, created on first use under the menu director's chest camera; null when it cannot be made.
    static PanelOpenChest* Instance();
    // True once the panel has been created.
    static bool isValid();

    void Awake() override;
};
