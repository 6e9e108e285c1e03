/*
 * Setup keeps the slot number and OnVideo starts a rewarded video, whose callback rewrites that
 * slot's type in the profile, saves that one field and has the match tab, if present, show the
 * change.
 */
#include "rewards/PanelEvolveChest.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "menu/PanelMatch.h"
#include "shop/AdsDirector.h"

void PanelEvolveChest::Setup(int32_t slot) {
    idSlot = slot;
}

void PanelEvolveChest::OnVideo() {
    GameManager* gm = GameManager::Instance();
    AdsDirector* ads = gm ? gm->adsDirector.get() : nullptr;
    if (!ads) {
        engine::Log::Warning("PanelEvolveChest: no ads director; no video");
        return;
    }
    // The callback runs later, so it holds a Ref to the popup and gives up if the popup or the
    // player manager is gone by then.
    engine::Ref<PanelEvolveChest> self(this);
    ads->ShowAd(Structs::VideoType::upgradeSafe, [self] {
        PanelEvolveChest* panel = self.get();
        GameManager* manager = GameManager::Instance();
        PlayerManager* player = manager ? manager->playerManager.get() : nullptr;
        if (!panel || !player) return;
        const int32_t slot = panel->idSlot;
        *player->ChestSlotAt(slot).type = static_cast<int32_t>(Structs::ChestType::Gold);
        player->SaveUser(true, {PlayerManager::ChestSlotField(slot, PlayerManager::ChestSlotPart::type)});
        if (PanelMatch* tab = PanelMatch::Instance()) tab->ShowChestEvolve(slot);
        panel->Hide();
    });
}

void PanelEvolveChest::OnClose() {
    Hide();
}
