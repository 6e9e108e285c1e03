#include "ui/InstallUiHooks.h"

#include "core/GameManager.h"
#include "core/StartupHooks.h"
#include "ui/MenuDirector.h"

void InstallUiHooks() {
    core::Startup().setupMenu = [] {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->menuDirector) gm->menuDirector->Setup();
    };
}
