#include "ui/InstallUiHooks.h"

#include "core/GameManager.h"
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
    core::Startup().setupMenu = [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->menuDirector) gm->menuDirector->Setup();
    };
}
