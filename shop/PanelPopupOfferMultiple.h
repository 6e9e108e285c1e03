// The popup of a group of flash offers, held by the match tab: its own multi-offer block filled with the
// offers given, one buy button per slot, shown once the block is full and something in it is still to buy.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"

class ShopOfferMultipleItem;
class UISpriteMOD;

class PanelPopupOfferMultiple : public PanelTransitions {
  public:
    engine::Ref<ShopOfferMultipleItem> shopOfferMultipleItem;
    std::vector<engine::Ref<engine::GameObject>> listButtonsBuy;
    int32_t idOffer = 0;
    int32_t idButton = 0;
    bool allPurchased = true;

    // Empties the block.
    void Setup();
    // Fills the next slot with the offer at that index of the player's list.
    void ShowPopup(int32_t idOffer);
    void CheckBuyButtons();
    void OnClose();

    static PanelPopupOfferMultiple* Build(engine::GameObject* parent, int depth);
};
