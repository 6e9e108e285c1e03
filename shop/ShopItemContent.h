// A daily slot of the shop: a card, a formation, an emoji or a kit that the daily refresh puts into the
// slot from the profile. It draws its content and works out its price from the game data; once its grant
// has run to the end, the slot is marked bought and its used flag saved with the payment.
#pragma once

#include "shop/ShopBaseContent.h"

class CardPlayer;
class ProgressCard;

class ShopItemContent : public ShopBaseContent {
  public:
    // Coins of a card's price that make one gem when the slot is paid in gems.
    static constexpr int32_t kCoinsPerGem = 20;

    engine::Ref<UISpriteMOD> background;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UILabelMOD> labSurname;
    engine::Ref<UISpriteMOD> itemSprite;
    engine::Ref<UISpriteMOD> backCard;
    engine::Ref<UILabelMOD> labAmount;
    engine::Ref<ProgressCard> progressCard;
    engine::Ref<engine::GameObject> labGetIt;
    engine::Ref<engine::GameObject> labCommingSoon;
    // The slot's content (the first of the list), taken at each design.
    ShopContent content;

    // The coins (or gems) a slot of that content costs with this economy; at least 1 gem for a card paid
    // in gems.
    [[nodiscard]] static int32_t Price(const ShopContent& content, Structs::ShopCostType cost);

    void SetDesign() override;
    void ChangeLanguage();
    void ChangeCardPlayer(CardPlayer* cardPlayer);

    void OnEnable() override;
    void OnDisable() override;

    // A slot with its frame, labels, picture, progress bar and price button under parent.
    static ShopItemContent* Create(engine::GameObject* parent, int32_t idOrder);

  protected:
    void BuyCompleted() override;

  private:
    void SetProgress();
};
