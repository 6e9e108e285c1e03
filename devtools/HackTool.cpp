/*
 * Keeps one developer service reachable through a static pointer, set in Awake and cleared on
 * destruction or process reset, and answers whether the player holds a card.
 */
#include "devtools/HackTool.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"

HackTool* HackTool::instance = nullptr;

namespace {
const bool kReset = engine::OnProcessReset([] { HackTool::instance = nullptr; });
}  // namespace

void HackTool::Awake() {
    instance = this;
}

void HackTool::Start() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void HackTool::OnDestroy() {
    // A later HackTool may have replaced this one, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

bool HackTool::CheckCardIsUnlocked(int32_t cardId) const {
    GameManager* gm = GameManager::Instance();
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (!player) return false;
    for (const CardPlayer& card : player->cardsManager.listCards) {
        // An entry with zero copies does not count as unlocked.
        if (card.idCard == cardId && card.amountCards >= 1) return true;
    }
    return false;
}
