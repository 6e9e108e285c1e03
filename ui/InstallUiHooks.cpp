#include "ui/InstallUiHooks.h"

#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "menu/MenuDirector.h"
#include "ui/BubbleInfoDirector.h"
#include "ui/PanelMessagesDirector.h"

void InstallUiHooks() {
    core::Startup().persistentParts["ui"] = [](engine::GameObject& persistent) {
        persistent.AddComponent<PanelMessagesDirector>();
        persistent.AddComponent<BubbleInfoDirector>();
    };
    // The menu's wait overlay, over a purchase, a shop renewal, a league refresh or another player's
    // profile.
    PlayerManager::hooks.showWaitOverlay = [] {
        MenuDirector* menu = MenuDirector::Instance();
        if (menu && menu->panelWaitAdsMenu) menu->panelWaitAdsMenu->Show(0.0f);
    };
    PlayerManager::hooks.hideWaitOverlay = [] {
        MenuDirector* menu = MenuDirector::Instance();
        if (menu && menu->panelWaitAdsMenu) menu->panelWaitAdsMenu->Hide();
    };
    core::Startup().setupMenu = [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->menuDirector) gm->menuDirector->Setup();
    };
    // The profile's answers that end a long action (the first save of a new profile) hide the menu's
    // wait overlay.
    if (!PlayerManager::hooks.hideWaitOverlay) {
        PlayerManager::hooks.hideWaitOverlay = [] {
            MenuDirector* menu = MenuDirector::Instance();
            if (PanelTransitions* wait = menu ? menu->panelWaitAdsMenu.get() : nullptr) wait->Hide();
        };
    }
}
