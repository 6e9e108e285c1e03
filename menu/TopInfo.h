// The menu's currency bar: the player's coins and gems, each with a small punch of its container on every
// change (the fly-in's step-by-step count-up too). While enabled it follows every change of the player's
// currencies. The two counters lead to the shop's coin and gem sections once the menu walkthrough is over.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class UILabel;
}

class TopInfo : public engine::Component {
  public:
    // The punch of a container: its scale grows by this much and comes back within kPunchTime.
    static constexpr float kPunch = 0.1f;
    static constexpr float kPunchTime = 0.07f;

    engine::Ref<engine::UILabel> labCoins;
    engine::Ref<engine::UILabel> labGems;
    // Where flying coins, gems and experience land.
    engine::Ref<engine::GameObject> coinIcon;
    engine::Ref<engine::GameObject> gemIcon;
    engine::Ref<engine::GameObject> expIcon;
    // What punches.
    engine::Ref<engine::GameObject> containerCoins;
    engine::Ref<engine::GameObject> containerGems;

    // The profile's coins and gems; nothing while there is no profile manager.
    void UpdateCurrencies();
    void UpdateCoins();
    void UpdateGems();
    // A given value on the counter, with the punch (the fly-in counts up with it).
    void FakeUpdateCoins(int32_t amount);
    void FakeUpdateGems(int32_t amount);
    // The punch: the container's scale back to 1, then a new punch unless the last one still plays.
    static void TweenResource(engine::GameObject* container, engine::Tween& running);
    // The counters as buttons: the shop's gem or coin section, once the menu walkthrough is over.
    void OnClickGems();
    void OnClickGold();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowCoins(int32_t amount);
    void ShowGems(int32_t amount);
    void OpenShopAt(bool gems);

    engine::Tween coinsPunch_;
    engine::Tween gemsPunch_;
    // The level's punch (on expIcon); nothing in the game punches the level yet.
    engine::Tween levelPunch_;
};
