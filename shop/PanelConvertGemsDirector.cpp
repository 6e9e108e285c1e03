#include "shop/PanelConvertGemsDirector.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "menu/MenuDirector.h"
#include "ui/PanelInfoText.h"
#include "ui/PanelMessagesDirector.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void Notice(const std::string& key) {
    MenuDirector* menu = MenuDirector::Instance();
    if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr)
        notice->ShowText(CorvathUtils::GetTextFromSmartLoc(key));
}

void Replace(std::string& text, const std::string& mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

}  // namespace

int32_t PanelConvertGemsDirector::GemsFor(int32_t missingCoins) {
    if (missingCoins <= 0) return 0;
    if (missingCoins < kCoinsPerGem) return 1;
    return (missingCoins + kCoinsPerGem - 1) / kCoinsPerGem;
}

PanelConvertGemsDirector* PanelConvertGemsDirector::Instance() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->panelConvertGemsDirector.get() : nullptr;
}

void PanelConvertGemsDirector::Awake() {
    if (GameManager* gm = GameManager::Instance()) gm->panelConvertGemsDirector = this;
}

void PanelConvertGemsDirector::ShowConvert(int32_t priceCoins, std::function<void()> onBuy) {
    PlayerManager* player = Player();
    if (!player) return;
    const int32_t missing = priceCoins - player->pCoins();
    const int32_t gems = GemsFor(missing);
    if (gems > player->pGems()) {
        Notice("ShopNoGems");
        return;
    }
    priceCoins_ = priceCoins;
    onBuy_ = std::move(onBuy);
    GameManager* gm = GameManager::Instance();
    PanelMessagesDirector* boxes = gm ? gm->panelMessagesDirector.get() : nullptr;
    if (!boxes) {
        Buy();
        return;
    }
    std::string text = CorvathUtils::GetTextFromSmartLoc("ConvertGemsText");
    Replace(text, "{0}", std::to_string(missing));
    Replace(text, "{1}", std::to_string(gems));
    engine::Ref<PanelConvertGemsDirector> self(this);
    boxes->ShowMessage2Button(
        CorvathUtils::GetTextFromSmartLoc("ConvertGemsTitle"), text,
        CorvathUtils::GetTextFromSmartLoc("ConvertGemsBuy"),
        CorvathUtils::GetTextFromSmartLoc("ConvertGemsCancel"), Structs::SpriteButtonColor::Spr_ButtonGreen,
        Structs::SpriteButtonColor::Spr_ButtonBlue,
        [self] {
            if (self) self->Buy();
        },
        [self] {
            if (self) self->onBuy_ = nullptr;
        });
}

void PanelConvertGemsDirector::Buy() {
    PlayerManager* player = Player();
    std::function<void()> onBuy = std::move(onBuy_);
    onBuy_ = nullptr;
    if (!player) return;
    const int32_t coins = player->pCoins();
    const int32_t gems = GemsFor(priceCoins_ - coins);
    if (gems > player->pGems()) {
        Notice("ShopNoGems");
        return;
    }
    // The missing coins bought with gems and the price paid, in one change.
    GoodsTransaction change;
    change.reason = "coins bought with gems";
    change.coins = gems * kCoinsPerGem - priceCoins_;
    change.gems = -gems;
    if (player->Apply(change) != GoodsResult::Applied) return;
    if (onBuy) onBuy();
}
