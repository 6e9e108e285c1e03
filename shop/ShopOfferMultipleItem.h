// The block of grouped offers: a row of offer slots filled one after the other, each offer drawn by its
// own offer item; the shop's block keeps the first offers given to it, a popup's block starts again at
// each showing.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class ShopOfferItem;
struct OfferPlayer;

class ShopOfferMultipleItem : public engine::Component {
  public:
    static constexpr int kSlots = 3;

    std::vector<engine::Ref<ShopOfferItem>> listShopOffers;
    int32_t idLastOfferSetup = 0;
    bool isSetted = false;

    [[nodiscard]] bool fullSetted() const {
        return idLastOfferSetup == static_cast<int32_t>(listShopOffers.size());
    }
    // Fills the next free slot with the offer and shows the block; a full block takes nothing.
    void Setup(const OfferPlayer& offer);

    // The block with its title and kSlots slots under parent; `name` is its object's name.
    static ShopOfferMultipleItem* Create(engine::GameObject* parent, const std::string& name);
};
