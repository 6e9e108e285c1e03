#include "shop/ShopItemContent.h"

#include "core/GameManager.h"

namespace {

int32_t PlayerManagerBase::*const kUsed[] = {
    &PlayerManagerBase::shop_card0_used, &PlayerManagerBase::shop_card1_used,
    &PlayerManagerBase::shop_card2_used, &PlayerManagerBase::shop_card3_used,
    &PlayerManagerBase::shop_card4_used, &PlayerManagerBase::shop_card5_used,
    &PlayerManagerBase::shop_card6_used, &PlayerManagerBase::shop_card7_used,
    &PlayerManagerBase::shop_card8_used};

}  // namespace

void ShopItemContent::BuyCompleted() {
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (buyCompleted && player && idOrder >= 0 && idOrder < static_cast<int32_t>(std::size(kUsed))) {
        player->*kUsed[idOrder] = 1;
        fields.push_back(static_cast<PlayerManager::UserFields>(113 + 4 * idOrder));
        used = true;
    }
    ShopBaseContent::BuyCompleted();
}
