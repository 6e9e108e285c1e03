/*
 * Refreshes a carousel page from the current player; the picture is set even when the page ends up
 * hidden, and a missing game manager or player counts as not owned.
 */
#include "rewards/AlignmentScroll.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "ui/UISpriteMOD.h"

std::string AlignmentScroll::SpriteName(int32_t idAlignment) {
    return "Align" + std::to_string(idAlignment);
}

void AlignmentScroll::Setup() {
    if (UISpriteMOD* sprite = spriteAlignment.get()) sprite->spriteName(SpriteName(idAlignment));
    GameManager* gm = GameManager::Instance();
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    gameObject()->SetActive(player && player->alignmentsManager.HasAlignment(idAlignment));
}
