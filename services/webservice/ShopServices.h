// Purchases kept in the profile (formations, emojis, kits: "saveBuyAlignment.php", "saveBuyEmoji.php",
// "saveBuyKit.php"), the offer purchase ("buyOffer.php"), the cycle of match chests ("getNextChest.php")
// and the daily card shop ("refreshShop.php").
//
// An offer is bought only when the player's profile holds it (its id and end date), it has not ended and
// it was not bought before; the purchase marks it bought. The game's form carries no store receipt, so
// the service cannot check that the offer was paid.
//
// The daily shop renews itself once a day, at 00:00:00 UTC: the first request at or after the renewal
// time stored in the profile draws new offers and starts a new period. A request before it is a renewal
// bought by the player (video or gems, paid on the device); the service counts those itself, under the
// profile key "refresh_shop_served" that no save can write, and refuses a fifth in one period with 403,
// whatever the device's own count ("amount_refresh_shop", which the service sets to its count) says.
#pragma once

#include <mutex>
#include <random>
#include <string_view>

#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class ShopServices {
  public:
    explicit ShopServices(ServiceContext& context) : context_(context) {}
    void Register(ServiceTable& table);

  private:
    // kind: "alignment", "emoji" or "kit".
    Answer BuyItem(const Fields& f, std::string_view service, std::string_view idField,
                   std::string_view kind);
    Answer BuyOffer(const Fields& f);
    Answer NextChest(const Fields& f);
    Answer RefreshShop(const Fields& f);

    ServiceContext& context_;
    // Draws the daily offers.
    std::mutex randomMutex_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace webservice
