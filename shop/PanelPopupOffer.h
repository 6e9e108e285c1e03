// The popup of one special offer, held by the match tab. Only what the match tab's chain calls exists so
// far.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"

class PanelPopupOffer : public PanelTransitions {
  public:
    // Shows the offer of that index in the player's offers (not built yet: nothing is shown).
    void ShowPopup(int32_t idOffer);
};
