// The popup of a rise in the league table, held by the match tab. Only what the chain calls exists so far.
#pragma once

#include "core/PanelTransitions.h"

class PanelChangeLeaguePositions : public PanelTransitions {
  public:
    // Shows the rise (not built yet: nothing is shown).
    void ShowPosition();
    // Hides the popup; the match tab then offers an offer, or else plays its chest slots.
    void Close();
};
