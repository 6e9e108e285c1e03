// The popup of a group of flash offers, held by the match tab. Only what the match tab's chain calls exists
// so far.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"

class PanelPopupOfferMultiple : public PanelTransitions {
  public:
    // Empties the block of offers; the popup holds none.
    void Setup();
    // Logs that the popup is empty; the offer is not shown.
    void ShowPopup(int32_t idOffer);
};
