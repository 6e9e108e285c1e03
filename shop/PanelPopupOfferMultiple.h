// The popup of a group of flash offers, held by the match tab. Only what the match tab's chain calls exists
// so far.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"

class PanelPopupOfferMultiple : public PanelTransitions {
  public:
    // Empties the block of offers (not built yet).
    void Setup();
    // Adds the offer of that index to the block and shows the popup (not built yet: nothing is shown).
    void ShowPopup(int32_t idOffer);
};
