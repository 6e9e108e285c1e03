// Pays the coins a purchase is missing with gems, 16 coins a gem: it works out the gem price, shows the
// conversion popup, and on its buy button takes the gems, pays the whole coin price (the rest of the bought
// coins stays with the player) and lets the caller finish its purchase. Too few gems show a notice there.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelConvertGems;

class PanelConvertGemsDirector : public engine::Component {
  public:
    static constexpr int32_t gemConversion = 16;
    static constexpr int32_t kCoinsPerGem = gemConversion;
    static constexpr int kLayerDefault = 8;
    static constexpr int kLayerChest = 20;

    // The gem price of a coin price for the player's coins of the moment.
    struct ConversionResult {
        int32_t totalPrice = 0;
        // Coins missing: the price less the player's coins.
        int32_t dif = 0;
        int32_t priceInGems = 0;
        // Coins the gems buy.
        int32_t coinsToBuy = 0;
        std::function<void()> getItem;

        ConversionResult() = default;
        ConversionResult(int32_t price, std::function<void()> action);
        // Takes the gems and pays the price; false (with the notice "ShopNoGems") when the gems fall short.
        bool SpendResources() const;
        // Pays, then runs getItem.
        void Buy() const;
    };

    // Gems for the missing coins: none when nothing is missing, 1 below 16 coins, else the coins divided by
    // 16 rounded up.
    [[nodiscard]] static int32_t GemsFor(int32_t missingCoins);
    // The game manager's director; null when there is none.
    [[nodiscard]] static PanelConvertGemsDirector* Instance();

    // The popup made by the last ShowConvert, and the camera it was made under.
    engine::Ref<PanelConvertGems> panelConvertGems;
    engine::Ref<engine::GameObject> currentCamera;
    ConversionResult currentResult;

    // Shows the conversion popup for a coin price; paying runs onclick.
    void ShowConvert(int32_t priceCoins, std::function<void()> onclick);
    [[nodiscard]] bool isEnabled() const;

    void Awake() override;
};
