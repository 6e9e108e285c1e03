// The shop tab of the main menu, the page "ContainerShop", with what the menu shell calls: its set-up (the
// wait overlay and the shop tab's highlight), its re-layout and the items it reads. It shows no offers,
// daily slots or packs.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class RefreshDailyManager;
class ShopBaseContent;
class UICenterOnChildMOD;
namespace engine {
class UITable;
}

class PanelShop : public engine::Component {
  public:
    static constexpr const char* kKeyLastOffer = "LAST_OFFER";

    engine::Ref<engine::UITable> tableShop;
    // The screen's full-screen input blocker, on while resources fly in.
    engine::Ref<engine::GameObject> fullCollider;
    // The items placed in the screen; the first one is the first daily slot.
    std::vector<engine::Ref<ShopBaseContent>> shopItems;
    // The daily card section (none until the shop's sections are built).
    engine::Ref<RefreshDailyManager> refreshDailyManager;
    // The centring of the shop's scroll and the gem and coin sections it centres on (none until the shop's
    // sections are built).
    engine::Ref<UICenterOnChildMOD> centerOnChild;
    engine::Ref<engine::GameObject> containerGems;
    engine::Ref<engine::GameObject> containerCoins;

    void Setup();
    // Lays the shop's table out again.
    void Repositions();

    // Whether the shop tab's highlight should run: a first offer the player has not seen, or else a first
    // item not bought by a player with 3 or more wins.
    [[nodiscard]] bool WantsHighlight() const;
};
