// The popup of a rise in the league table, held by the match tab, with what the chain calls.
#pragma once

#include "core/PanelTransitions.h"

class PanelChangeLeaguePositions : public PanelTransitions {
  public:
    // Logs that the popup is empty; nothing is shown.
    void ShowPosition();
    // Hides the popup; the match tab then offers an offer, or else plays its chest slots.
    void Close();
};
