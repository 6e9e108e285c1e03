// One item of the shop screen, with the flag the menu shell reads (whether it has been bought) and the
// grantable content a purchase, or the rescue list, is made of. Not built: the item's purchase.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"
#include "platform/Json.h"

class ShopBaseContent : public engine::Component {
  public:
    // One grantable content: for a chest, `idType` is its chest type and `amount` how many.
    struct ShopContent {
        Structs::ShopContentType contentType = Structs::ShopContentType::Card;
        int32_t idType = 0;
        int32_t amount = 0;

        ShopContent() = default;
        ShopContent(Structs::ShopContentType type, int32_t id, int32_t count)
            : contentType(type), idType(id), amount(count) {}
        bool operator==(const ShopContent&) const = default;
    };

    bool used = false;
};

KV_JSON_FIELDS(ShopBaseContent::ShopContent, contentType, idType, amount)
