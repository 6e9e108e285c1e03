#include "leagues/PanelInfoArena.h"

#include "engine/Log.h"
#include "leagues/PanelArenaScroll.h"
#include "rewards/PanelInfoChest.h"

void PanelInfoArena::ShowInfoChest(Structs::ChestType chestType) {
    PanelArenaScroll* arena = PanelArenaScroll::isValid() ? PanelArenaScroll::Instance() : nullptr;
    PanelInfoChest* info = arena ? arena->panelInfoChest.get() : nullptr;
    if (!info) {
        engine::Log::Warning("PanelInfoArena: the arena screen has no chest info popup");
        return;
    }
    info->SetupFromArena(stadiumId, chestType);
}
