#include "shop/RescuePurchase.h"

#include "core/GameManager.h"
#include "engine/Log.h"

void RescuePurchase::ExecuteListContent() {
    engine::Log::Warning("RescuePurchase: the rescue of bought contents is not built");
}

void RescuePurchase::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->rescuePurchase = this;
}
