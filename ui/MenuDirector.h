// The menu scene's director: other subsystems reach the menu's shared panels through it. So far it holds
// what the panels read of it: the UI cameras (the objects the menu's panels and popups are placed under),
// the fade, the short notice and the flying-resources display.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelFade;
class PanelInfoText;
class PanelShowResources;

class MenuDirector : public engine::Component {
  public:
    // The director of the loaded menu; null when no menu is loaded.
    [[nodiscard]] static MenuDirector* Instance();
    static void Instance(MenuDirector* value);

    // The menu's UI camera, and the camera of the chest-opening show (also used by popups over it).
    engine::Ref<engine::GameObject> cameraUI;
    engine::Ref<engine::GameObject> cameraChest;
    engine::Ref<PanelFade> panelFade;
    engine::Ref<PanelInfoText> panelInfoText;
    // The flying-resources display.
    engine::Ref<PanelShowResources> panelShowResources;

    // Becomes Instance and registers with the game manager.
    void Awake() override;
    // Sets the menu up once the loading routine has brought it in; the menu has no screens yet.
    void Setup();
};
