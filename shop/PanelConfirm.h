// The purchase confirmation popup of daily slots and coin packs: what is bought, how many and its price;
// the buy button pays with coins, gems or a rewarded video, or offers the gem conversion when coins fall
// short. One instance, made on first use from "UI/PanelConfirm" under the menu panel.
#pragma once

#include <functional>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "shop/ShopBaseContent.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class CardItem;

class PanelConfirm : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelConfirm";

    engine::Ref<engine::UILabel> labTitle;
    engine::Ref<engine::UILabel> labName;
    engine::Ref<engine::UILabel> labRarity;
    engine::Ref<CardItem> cardItem;
    engine::Ref<engine::UISprite> resourceItem;
    engine::Ref<engine::UISprite> alignmentItem;
    engine::Ref<engine::UISprite> emojiItem;
    engine::Ref<engine::UISprite> kitItem;
    engine::Ref<engine::UILabel> labAmount;
    engine::Ref<engine::UISprite> buttonPrice;
    engine::Ref<engine::UILabel> labPrice;
    engine::Ref<engine::UISprite> iconCost;

    // The popup, created on first use under the menu panel; null when it cannot be made.
    static PanelConfirm* Instance();
    // True once the popup has been created.
    static bool isValid();
    static void RegisterTemplate();

    void Setup(const ShopBaseContent::ShopContent& content, Structs::ShopCostType cost, int32_t amount,
               std::function<void()> buy, std::function<void()> getProduct);
    void OnBuy();
    void OnClose();
    [[nodiscard]] bool canBuy() const { return canBuy_; }

    void Awake() override;

  private:
    bool canBuy_ = false;
    std::function<void()> actionBuy;
    std::function<void()> actionGetProduct;
    Structs::ShopCostType costType = Structs::ShopCostType::Coins;
    ShopBaseContent::ShopContent content;
    int32_t costAmount = 0;
};
