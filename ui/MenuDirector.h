// The menu scene's director: other subsystems reach the menu's shared panels through it.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class PanelShowResources;

class MenuDirector : public engine::Component {
  public:
    // The director of the loaded menu; null when no menu is loaded.
    [[nodiscard]] static MenuDirector* Instance();
    static void Instance(MenuDirector* value);

    // The flying-resources display.
    engine::Ref<PanelShowResources> panelShowResources;
};
