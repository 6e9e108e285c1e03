// The popup of the daily card shop, held by the match tab, shown when no special offer is due, with what the
// match tab's chain calls.
#pragma once

#include "core/PanelTransitions.h"

class PanelPopupDailyOffer : public PanelTransitions {
  public:
    // Logs that the popup is empty; nothing is shown.
    void ShowPopup();
};
