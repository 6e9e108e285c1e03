#include "social/PanelSocial.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "social/PanelSocialClub.h"
#include "social/PanelSocialFriends.h"

void PanelSocial::Setup() {
    if (PanelSocialFriends* friends = panelSocialFriends.get()) friends->Setup();
    SetupClub();
}

void PanelSocial::SetupClub() {
    PanelSocialClub* chat = panelSocialClub.get();
    if (!chat) return;
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    const bool inClub = profile && profile->current_club >= 0;
    if (engine::GameObject* emblem = gameObject()->FindChild("Emblem")) emblem->SetActive(false);
    // Outside a club the page shows the friends; in one, the club chat.
    if (PanelSocialFriends* friends = panelSocialFriends.get()) {
        if (inClub) {
            friends->Hide();
        } else {
            friends->Show();
        }
    }
    if (!inClub) {
        if (chat->gameObject()->activeSelf()) chat->Hide(true, 0.0f);
        return;
    }
    chat->Setup();
    if (!chat->gameObject()->activeSelf()) chat->Show(0.0f);
}
