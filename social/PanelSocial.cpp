#include "social/PanelSocial.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "social/PanelSocialClub.h"

void PanelSocial::Setup() {
    SetupClub();
}

void PanelSocial::SetupClub() {
    PanelSocialClub* chat = panelSocialClub.get();
    if (!chat) return;
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    const bool inClub = profile && profile->current_club >= 0;
    if (engine::GameObject* emblem = gameObject()->FindChild("Emblem")) emblem->SetActive(!inClub);
    if (!inClub) {
        if (chat->gameObject()->activeSelf()) chat->Hide(true, 0.0f);
        return;
    }
    chat->Setup();
    if (!chat->gameObject()->activeSelf()) chat->Show(0.0f);
}
