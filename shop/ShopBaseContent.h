// One item of the shop: what it grants (listContent, in grant order), its section, how it is paid and
// whether it was bought; the grantable content a purchase, or the rescue list, is made of. It holds the
// members the daily refresh fills and the redraw it asks for; a tap on it buys nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "platform/Json.h"

class ShopBaseContent : public engine::Component {
  public:
    // One grantable content: what (card, formation, chest, coins, gems, emoji, kit), which one and how many;
    // for a chest, `idType` is its chest type and `amount` how many.
    struct ShopContent {
        Structs::ShopContentType contentType = Structs::ShopContentType::Card;
        int32_t idType = 0;
        int32_t amount = 0;

        ShopContent() = default;
        ShopContent(Structs::ShopContentType type, int32_t id, int32_t count)
            : contentType(type), idType(id), amount(count) {}
        bool operator==(const ShopContent&) const = default;
    };

    // Slot number of a daily item (0 to 8).
    int32_t idOrder = 0;
    bool used = false;
    Structs::ShopOffers offerType = Structs::ShopOffers::None;
    Structs::ShopCostType costType = Structs::ShopCostType::Coins;
    int32_t costAmount = 0;
    std::vector<ShopContent> listContent;

    // Redraws the item.
    void Setup() { SetDesign(); }
    // Redraws the item from its members; the kinds of item draw their own look.
    virtual void SetDesign() {}
};

KV_JSON_FIELDS(ShopBaseContent::ShopContent, contentType, idType, amount)
