// The popup of one special offer, held by the match tab: a fresh offer item made from the shop's template
// for the offer, with its buy button; closing it lets the match tab go on with its chest slots.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"

class ShopOfferItem;

class PanelPopupOffer : public PanelTransitions {
  public:
    // The tag of the object holding the popups' offer items: a bought item there closes its popup.
    static constexpr const char* kHolderTag = "PanelPopupOffer";

    engine::Ref<ShopOfferItem> shopOffer;
    engine::Ref<engine::GameObject> geoOffer;

    // Shows the offer at that index of the player's list.
    void ShowPopup(int32_t idOffer);
    // The buy button: the shown item's tap.
    void BuyOffer();
    void OnClose();

    static PanelPopupOffer* Build(engine::GameObject* parent, int depth);
};
