#include "shop/PurchaseDirector.h"

#include "core/GameManager.h"
#include "core/MissingServices.h"
#include "engine/Log.h"

void PurchaseDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->purchaseDirector = this;
}

bool PurchaseDirector::Init() {
    core::NoteMissingService("the store");
    return false;
}

void PurchaseDirector::LoadAnalytics() {
    engine::Log::Warning("PurchaseDirector.LoadAnalytics: the store is not available yet");
}
