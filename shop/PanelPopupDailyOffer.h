// The popup of the daily card shop, held by the match tab, shown when no special offer is due. Only what the
// match tab's chain calls exists so far.
#pragma once

#include "core/PanelTransitions.h"

class PanelPopupDailyOffer : public PanelTransitions {
  public:
    // Shows the daily offers (not built yet: nothing is shown).
    void ShowPopup();
};
