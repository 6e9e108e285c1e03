#include "shop/InstallShopHooks.h"

#include "core/GameManager.h"
#include "core/ServiceHooks.h"
#include "engine/GameObject.h"
#include "shop/AdsDirector.h"
#include "shop/GameServicesManager.h"
#include "shop/PermissionsManager.h"
#include "shop/PurchaseDirector.h"

void InstallShopHooks() {
    core::ServiceHooks& hooks = core::Services();
    hooks.isShowingAd = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->adsDirector && gm->adsDirector->isShowingAd;
    };
    hooks.isPurchasing = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->purchaseDirector && gm->purchaseDirector->isPurchasing;
    };
    hooks.gamesServicesConnected = [] {
        GameServicesManager* services = GameServicesManager::Instance();
        return services && services->connectionState == GameServicesManager::ConnectionStates::Connected;
    };
    hooks.gamesServicesUserName = [] {
        GameServicesManager* services = GameServicesManager::Instance();
        return services ? services->GetUserName() : std::string();
    };
    hooks.addPermissionsManager = [] {
        engine::GameObject::Create("PermissionsManager")->AddComponent<PermissionsManager>();
        return true;
    };
}
