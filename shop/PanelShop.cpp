#include "shop/PanelShop.h"

#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/PlayerManager.h"
#include "engine/ui/UITable.h"
#include "menu/BottomButtons.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "pitch/FXBarFull.h"
#include "platform/Preferences.h"
#include "rewards/RefreshDailyManager.h"
#include "shop/ShopBaseContent.h"

namespace {

constexpr int kWinsForHighlight = 3;

FXBarFull* ShopTabGlow() {
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panelMenu = menu ? menu->panelMenu.get() : nullptr;
    BottomButtons* buttons = panelMenu ? panelMenu->bottomButtons.get() : nullptr;
    return buttons ? buttons->fxBarFullShop.get() : nullptr;
}

}  // namespace

bool PanelShop::WantsHighlight() const {
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (!player) return false;
    const std::optional<int32_t> firstOffer = player->FirstOfferId();
    const int32_t lastOffer = platform::Preferences::Current().GetInt(kKeyLastOffer, -1);
    if (firstOffer && *firstOffer != lastOffer) return true;
    const bool firstItemBought = shopItems.empty() || !shopItems.front() || shopItems.front()->used;
    return !firstItemBought && player->pStats_matchs_wins() >= kWinsForHighlight;
}

void PanelShop::Setup() {
    if (MenuDirector* menu = MenuDirector::Instance(); menu && menu->panelWaitAdsMenu) {
        menu->panelWaitAdsMenu->Hide(true, 0.0f);
    }
    if (FXBarFull* glow = ShopTabGlow()) {
        glow->Stop();
        if (WantsHighlight()) glow->Play();
    }
    if (refreshDailyManager) refreshDailyManager->RefreshDaily();
    Repositions();
}

void PanelShop::Repositions() {
    if (tableShop) tableShop->Reposition();
}
