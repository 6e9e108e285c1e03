// The menu scene's director: it holds the menu's shared panels (the UI root and cameras, the menu panel
// with the five main screens and the tab bar, the fade, the notice, the currency bar, the flying
// resources, the waiting overlays and the video popups) and sets the menu up once the loading routine
// has finished. Other subsystems reach those panels through it.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelFade;
class PanelInfoText;
class PanelMenu;
class PanelShowResources;
class PanelTransitions;
class TextTypes;
class TopInfo;
namespace engine {
class UIRoot;
}

class MenuDirector : public engine::Component {
  public:
    static constexpr const char* kBootScene = "0-Permissions";
    static constexpr const char* kMenuMusic = "UI_Intro_MusicMenu";

    // The director of the loaded menu; null when no menu is loaded.
    [[nodiscard]] static MenuDirector* Instance();
    static void Instance(MenuDirector* value);
    // The object popups made on first use go under: the menu panel's; null without a menu.
    [[nodiscard]] static engine::GameObject* PopupParent();

    engine::Ref<engine::UIRoot> rootMenu;
    // The menu's UI camera, and the camera of the chest-opening show (also used by popups over it).
    engine::Ref<engine::GameObject> cameraUI;
    engine::Ref<engine::GameObject> cameraChest;
    engine::Ref<PanelMenu> panelMenu;
    engine::Ref<PanelFade> panelFade;
    engine::Ref<PanelInfoText> panelInfoText;
    // The flying-resources display.
    engine::Ref<PanelShowResources> panelShowResources;
    // The currency bar.
    engine::Ref<TopInfo> topInfo;
    // Waiting overlays shown while a web request, a video or a sign-in is pending.
    engine::Ref<PanelTransitions> panelWaitAdsMenu;
    engine::Ref<PanelTransitions> panelWaitAdsChest;
    // The popups that offer a rewarded video.
    engine::Ref<PanelTransitions> panelPopup;
    engine::Ref<PanelTransitions> panelPopupChest;
    std::shared_ptr<TextTypes> textTypes;

    // Builds the menu; the loading routine calls it once the menu scene is loaded and awake.
    void Setup();
    // The root fits the width on screens taller than the normal shape, else the height. It follows every
    // change of the screen's size.
    void FitRoot();

    // Becomes Instance and registers with the game manager; without a game manager (the scene was started
    // on its own) it loads the boot scene instead.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The fly-in and notices of the inbox, news and community rewards.
    static void InstallSocialMenu();
};
