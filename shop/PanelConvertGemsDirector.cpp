/*
 * Prices a coin shortfall in gems, opens a popup with the offer and carries out the exchange if
 * the player accepts. ShowConvert builds a ConversionResult, which fixes the amounts, and passes a
 * copy to a new popup. The popup later calls Buy on its copy, which pays first and then runs the
 * delivery action.
 */
#include "shop/PanelConvertGemsDirector.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/UIPanel.h"
#include "shop/PanelConvertGems.h"
#include "shop/ShopHooks.h"
#include "ui/SceneUICamera.h"

namespace {

using Stats = PersistentDataObject;
constexpr float kChestPopupZ = 1000.0f;
constexpr int kChestPopupSortingOrder = 100;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The search resumes after the inserted value, so a value that contains the mark does not loop
// forever. The mark must not be empty, as an empty one matches at every position.
void Replace(std::string& text, const std::string& mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

}  // namespace

int32_t PanelConvertGemsDirector::GemsFor(int32_t missingCoins) {
    if (missingCoins <= 0) return 0;
    if (missingCoins < kCoinsPerGem) return 1;
    // Rounds up: one coin more than kCoinsPerGem already costs 2 gems.
    return (missingCoins + kCoinsPerGem - 1) / kCoinsPerGem;
}

PanelConvertGemsDirector::ConversionResult::ConversionResult(int32_t price, std::function<void()> action)
    : totalPrice(price), getItem(std::move(action)) {
    PlayerManager* player = Player();
    // Negative when the player holds more than the price; without a player the whole price counts
    // as missing.
    dif = price - (player ? player->pCoins() : 0);
    // At least one gem, also when no coin is missing.
    priceInGems = dif < kCoinsPerGem ? 1 : GemsFor(dif);
    // Whole gems can buy more coins than are missing. If a gem bought 100 coins, a price of 550
    // with 300 held would miss 250, cost 3 gems and buy 300.
    coinsToBuy = priceInGems * kCoinsPerGem;
}

bool PanelConvertGemsDirector::ConversionResult::SpendResources() const {
    PlayerManager* player = Player();
    // Checked at payment, because the popup also opens for a player short of gems.
    if (!player || player->pGems() < priceInGems) {
        if (ShopHooks::Get().showNotice) ShopHooks::Get().showNotice("ShopNoGems");
        return false;
    }
    // The missing coins bought with gems and the whole price paid, in one change.
    GoodsTransaction change;
    change.reason = "coins bought with gems";
    // Usually negative. In the example of 300 bought for a price of 550 it is -250, which leaves
    // 50 of the 300 coins held.
    change.coins = coinsToBuy - totalPrice;
    change.gems = -priceInGems;
    return player->Apply(change) == GoodsResult::Applied;
}

void PanelConvertGemsDirector::ConversionResult::Buy() const {
    // Delivery depends on the payment having been applied; an empty action is allowed and still
    // pays.
    if (SpendResources() && getItem) getItem();
}

PanelConvertGemsDirector* PanelConvertGemsDirector::Instance() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->panelConvertGemsDirector.get() : nullptr;
}

void PanelConvertGemsDirector::Awake() {
    if (GameManager* gm = GameManager::Instance()) gm->panelConvertGemsDirector = this;
}

bool PanelConvertGemsDirector::isEnabled() const {
    return panelConvertGems && panelConvertGems->isEnabled;
}

void PanelConvertGemsDirector::ShowConvert(int32_t priceCoins, std::function<void()> onclick) {
    currentResult = ConversionResult(priceCoins, std::move(onclick));
    std::string message = CorvathUtils::GetTextFromSmartLoc("UpgradeBuyCoins");
    // Two passes: the first wraps the mark in colour tags and keeps it, the second puts the number
    // in its place, giving "[FFDA2DFF]300[-]".
    Replace(message, "#", "[FFDA2DFF]#[-]");
    Replace(message, "#", std::to_string(currentResult.coinsToBuy));
    // The part of the price that comes from the player's own coins: 550 - 300 = 250.
    Stats::Stage(Stats::INT_PARAMS::itemCost, priceCoins - currentResult.coinsToBuy);
    Stats::Stage(Stats::INT_PARAMS::productCost, currentResult.priceInGems);
    PlayerManager* player = Player();
    // Only colours the gem price red; the refusal itself happens in SpendResources.
    const bool shortOfGems = !player || player->pGems() < currentResult.priceInGems;

    // Over the chest-opening show it goes under the chest camera, in front of the show.
    const bool overChest = SceneUICamera::Choose(currentCamera) == SceneUICamera::Kind::MenuChest;
    const int layer = overChest ? kLayerChest : kLayerDefault;
    PanelConvertGems::RegisterTemplate();
    engine::GameObject* go =
        engine::Resources::Instantiate(PanelConvertGems::kTemplatePath, currentCamera.get());
    PanelConvertGems* popup = go ? go->GetComponent<PanelConvertGems>() : nullptr;
    if (!popup) {
        engine::Log::Error("PanelConvertGemsDirector: the conversion popup cannot be made");
        return;
    }
    go->SetLayer(layer);
    if (overChest) {
        go->SetLocalPosition({0.0f, 0.0f, kChestPopupZ});
        if (popup->panel) popup->panel->sortingOrder(kChestPopupSortingOrder);
    }
    // Remembers the newest popup, which isEnabled() then reports on.
    panelConvertGems = popup;
    popup->ShowMessage(
        CorvathUtils::GetTextFromSmartLoc("ShopNoCoins"), message, std::to_string(currentResult.priceInGems),
        shortOfGems ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color::white(), currentResult);
}
