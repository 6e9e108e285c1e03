// A pack of coins or gems of the shop: coins are paid in gems, gems with real money at the store's price.
#pragma once

#include "shop/ShopBaseContent.h"

class ShopResourceItem : public ShopBaseContent {
  public:
    engine::Ref<UILabelMOD> labTitle;
    engine::Ref<UISpriteMOD> iconCard;
    engine::Ref<UILabelMOD> labAmount;

    void SetDesign() override;

    // A pack of `amount` coins or gems (contentType Coins or Gems) paid as given, under parent; `picture`
    // is its sprite and `burst` the fly-in's burst row.
    static ShopResourceItem* Create(engine::GameObject* parent, const std::string& name,
                                    Structs::ShopContentType contentType, int32_t amount,
                                    Structs::ShopCostType cost, int32_t costAmount,
                                    const std::string& productId, const std::string& picture, int32_t burst);
};
