// The menu's currency bar: the player's coins and gems. While enabled it follows every change of the
// player's currencies.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class TopInfo : public engine::Component {
  public:
    engine::Ref<engine::UILabel> labCoins;
    engine::Ref<engine::UILabel> labGems;
    // Where flying coins and gems land.
    engine::Ref<engine::GameObject> coinIcon;
    engine::Ref<engine::GameObject> gemIcon;

    // The profile's coins and gems; nothing while there is no profile manager.
    void UpdateCurrencies();
    void UpdateCoins();
    void UpdateGems();
    // A given value on the counter (the fly-in counts up with it).
    void FakeUpdateCoins(int32_t amount);
    void FakeUpdateGems(int32_t amount);

    void OnEnable() override;
    void OnDisable() override;
};
