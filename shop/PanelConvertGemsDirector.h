// Buys the coins a purchase is missing with gems, 16 coins a gem: it asks the player, takes the gems, sets
// the coins to what is left after the price, and lets the caller finish its purchase. Too few gems show a
// notice instead.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"

class PanelConvertGemsDirector : public engine::Component {
  public:
    static constexpr int32_t kCoinsPerGem = 16;

    // Gems for the missing coins: none when nothing is missing, 1 below 16 coins, else the coins divided by
    // 16 rounded up.
    [[nodiscard]] static int32_t GemsFor(int32_t missingCoins);
    // The game manager's director; null when there is none.
    [[nodiscard]] static PanelConvertGemsDirector* Instance();

    // Asks to buy the coins missing for priceCoins; paying runs onBuy.
    void ShowConvert(int32_t priceCoins, std::function<void()> onBuy);
    // Pays the gems for the purchase asked last and runs its callback; the notice "ShopNoGems" when the
    // gems have run short in the meantime.
    void Buy();

    void Awake() override;

  private:
    int32_t priceCoins_ = 0;
    std::function<void()> onBuy_;
};
