// The shop tab of the main menu, the page "ContainerShop": one scrolling table of the special offers (rows
// made from five templates, under a header shown while there are none), the block of grouped offers, the
// nine daily slots with their renewal, the chests and the gem and coin packs. It builds the offer rows
// from the player's offers and lights the shop tab when there is something new to see.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class OffersManager;
class RefreshDailyManager;
class ShopBaseContent;
class ShopOfferItem;
class ShopOfferMultipleItem;
class UICenterOnChildMOD;
struct OfferPlayer;
namespace engine {
class UIScrollView;
class UITable;
}  // namespace engine

class PanelShop : public engine::Component {
  public:
    static constexpr const char* kKeyLastOffer = "LAST_OFFER";
    // The first item set up by Setup (the daily slots before it are drawn by their refresh).
    static constexpr size_t kFirstItemSetUp = 8;

    engine::Ref<engine::GameObject> header;
    engine::Ref<engine::UIScrollView> scrollShop;
    engine::Ref<engine::UITable> tableShop;
    // The screen's full-screen input blocker, on while resources fly in.
    engine::Ref<engine::GameObject> fullCollider;
    // The items placed in the screen; the first one is the first daily slot.
    std::vector<engine::Ref<ShopBaseContent>> shopItems;
    engine::Ref<RefreshDailyManager> refreshDailyManager;
    // Centres the shop's scroll on a section (the top bar's coin and gem buttons).
    engine::Ref<UICenterOnChildMOD> centerOnChild;
    engine::Ref<engine::GameObject> containerGems;
    engine::Ref<engine::GameObject> containerCoins;
    engine::Ref<ShopOfferMultipleItem> packOfferMultiple;
    // The single-offer rows now in the table.
    std::vector<engine::Ref<ShopOfferItem>> listSpecialOffers;

    // The menu's shop screen, while there is one.
    [[nodiscard]] static PanelShop* Instance();

    void Setup();
    // Adds a row, or a slot of the grouped block, for the offer; true when a row for that idOffer was
    // already there (nothing is added then).
    bool AddOffer(const OfferPlayer& offer);
    // Deactivates the rows whose offer the list no longer holds; true when none was dropped.
    bool RemoveAllOffers(const OffersManager& offers);
    // Lays the shop's table out again.
    void Repositions();
    // Renames the offer rows so that this offer sorts first.
    void PutFirstOffer(int32_t idOffer);
    // The daily section's info button.
    void InfoDailyPack();

    // Whether the shop tab's highlight should run: a first offer the player has not seen, or else a first
    // item not bought by a player with 3 or more wins.
    [[nodiscard]] bool WantsHighlight() const;

    void Awake() override;
    void OnDestroy() override;

    // The shop's scroll, table, sections and items on the shop page.
    static PanelShop* Build(engine::GameObject* page, int depth);

  private:
    void ShowHeader();
};
