// The popup of one special offer, held by the match tab. Only what the match tab's chain calls exists so
// far.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"

class PanelPopupOffer : public PanelTransitions {
  public:
    // Logs that the popup is empty; the offer is not shown.
    void ShowPopup(int32_t idOffer);
};
