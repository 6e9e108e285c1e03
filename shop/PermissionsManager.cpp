#include "shop/PermissionsManager.h"

#include "core/GameManager.h"
#include "engine/Log.h"

void PermissionsManager::Start() {
    if (GameManager* gm = GameManager::Instance()) {
        gm->ActiveLanguage();
        gm->UpdateRatio();
    }
    InitSystems();
}

bool PermissionsManager::InitSystems() {
    engine::Log::Warning(
        "PermissionsManager.InitSystems: the analytics service is not available yet; the loading scene "
        "\"0-SplashScreen\" is not started");
    return false;
}
