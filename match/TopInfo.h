// The menu's currency bar: the player's coins and gems. While enabled it follows every change of the
// player's currencies.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class TopInfo : public engine::Component {
  public:
    engine::Ref<engine::UILabel> labCoins;
    engine::Ref<engine::UILabel> labGems;

    // The profile's coins and gems; nothing while there is no profile manager.
    void UpdateCurrencies();
    void UpdateCoins();
    void UpdateGems();

    void OnEnable() override;
    void OnDisable() override;
};
