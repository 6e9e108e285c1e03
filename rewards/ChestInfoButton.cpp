/*
 * Keeps the nearest arena page found going up from the button in Awake, so ShowInfo can pass it
 * the chest type without searching again.
 */
#include "rewards/ChestInfoButton.h"

#include "engine/GameObject.h"
#include "leagues/PanelInfoArena.h"

void ChestInfoButton::Awake() {
    for (engine::GameObject* go = gameObject(); go && go->parent(); go = go->parent()) {
        if (auto* page = go->GetComponent<PanelInfoArena>()) {
            page_ = page;
            return;
        }
    }
}

void ChestInfoButton::ShowInfo() {
    if (PanelInfoArena* page = page_.get()) page->ShowInfoChest(chest);
}
