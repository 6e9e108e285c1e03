// Purchases kept in the profile (formations, emojis, kits: "saveBuyAlignment.php", "saveBuyEmoji.php",
// "saveBuyKit.php"), the offer purchase ("buyOffer.php") and the cycle of match chests
// ("getNextChest.php").
#pragma once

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

    ServiceContext& context_;
};

}  // namespace webservice
