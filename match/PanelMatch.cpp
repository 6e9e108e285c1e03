/*
 * Shows at most one of the two league arrows; Setup clears both, and an unset arrow is skipped.
 */
#include "match/PanelMatch.h"

void PanelMatch::Setup() {
    SetChangePositionIcon(Directions::none);
}

void PanelMatch::SetChangePositionIcon(Directions dir) {
    if (iconChangePositionLeagueUp) iconChangePositionLeagueUp->SetActive(dir == Directions::up);
    if (iconChangePositionLeagueDown) iconChangePositionLeagueDown->SetActive(dir == Directions::down);
}
