#include "leagues/PanelChangeLeaguePositions.h"

#include "engine/Log.h"
#include "menu/PanelMatch.h"

void PanelChangeLeaguePositions::ShowPosition() {
    engine::Log::Warning("PanelChangeLeaguePositions: the league-rise popup is empty; nothing is shown");
}

void PanelChangeLeaguePositions::Close() {
    Hide();
    PanelMatch* tab = PanelMatch::Instance();
    if (tab && !tab->CheckPopupOffer(true, false, false)) tab->CheckSlotToShowChest(false);
}
