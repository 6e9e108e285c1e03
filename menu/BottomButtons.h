// The bottom tab bar: one tab per main screen, the separators between them, the shop tab's glow and the
// badge with the number of cards the player can upgrade.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ButtonMainBottom;
class CardPlayer;
class FXBarFull;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class BottomButtons : public engine::Component {
  public:
    engine::Ref<ButtonMainBottom> buttonShop;
    engine::Ref<ButtonMainBottom> buttonDeck;
    engine::Ref<ButtonMainBottom> buttonMatch;
    engine::Ref<ButtonMainBottom> buttonSocial;
    engine::Ref<ButtonMainBottom> buttonEvents;
    engine::Ref<engine::UISprite> line1;
    engine::Ref<engine::UISprite> line2;
    engine::Ref<engine::UISprite> line3;
    engine::Ref<engine::UISprite> line4;
    engine::Ref<FXBarFull> fxBarFullShop;
    // The tab selected now.
    engine::Ref<ButtonMainBottom> buttonSelected;
    engine::Ref<engine::GameObject> panelUpgradeCards;
    engine::Ref<engine::UILabel> labUpgradeCards;

    void Setup();
    // Counts the owned cards below their rarity's maximum level with enough copies for the next level
    // (coins are not considered); the badge shows the count and only when it is above 0.
    void UpdateUpgradeCards();
    void ChangeCardPlayer(CardPlayer* card);
    void ShowShopBubble() {}
    // The date as the number yyyymmdd (in UTC).
    [[nodiscard]] static int32_t DateToNum(std::chrono::system_clock::time_point date);
    // The number of upgradable cards UpdateUpgradeCards shows.
    [[nodiscard]] static int32_t CountUpgradableCards();

    void OnEnable() override;
    void OnDisable() override;
};
