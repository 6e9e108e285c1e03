#include "leagues/PanelChangeLeaguePositions.h"

#include "core/PopupChain.h"
#include "engine/Log.h"

void PanelChangeLeaguePositions::ShowPosition() {
    engine::Log::Warning("PanelChangeLeaguePositions: the league-rise popup is empty; nothing is shown");
}

void PanelChangeLeaguePositions::Close() {
    Hide();
    core::ContinuePopupChain(core::PopupStep::LeagueRise, {.forceCheckSlot = true});
}
