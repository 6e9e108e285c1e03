// The daily card shop as "refreshShop.php" answers it: the moment of the next automatic renewal and the
// nine offers (card id, copies, how it is paid, bought flag), written with the keys "auto_refresh_shop",
// then "shop_card0_id", "shop_card0_amount", "shop_card0_cost", "shop_card0_used" and the same for cards
// 1 to 8, in that order. The profile holds the same keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/Result.h"

namespace protocol {

struct ShopDialy {
    static constexpr int kOffers = 9;

    struct Offer {
        int32_t id = 0;
        int32_t amount = 0;
        int32_t cost = 0;  // ShopCostType: Coins 0, Gems 1, Money 2, Video 3
        int32_t used = 0;  // 1 once bought in this period
    };

    // "yyyy-MM-dd HH:mm:ss" (UTC).
    std::string auto_refresh_shop;
    std::array<Offer, kOffers> offers{};

    // "shop_card" + offer + "_" + part, part one of "id", "amount", "cost", "used".
    [[nodiscard]] static std::string Key(int offer, std::string_view part);

    [[nodiscard]] platform::Json ToJson() const;
    // Text of a JSON object holding every key with a value of its kind: a date text for the renewal, a
    // 32-bit whole number for each of the 36 offer keys. Anything else is refused whole.
    [[nodiscard]] static platform::Result<ShopDialy> Parse(std::string_view text);
};

}  // namespace protocol
