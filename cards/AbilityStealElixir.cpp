/*
 * Takes whole elixir from the sides other than the target's and adds it to the target's side.
 */
#include "cards/AbilityStealElixir.h"

#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"

void AbilityStealElixir::DoAction(CapController* cap) {
    ++amountActions;
    PlayerController* gaining = cap ? cap->playerController.get() : nullptr;
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (!gaining || !scene) return;
    // The cast cuts toward zero: 2.9 moves 2, and 0.9 moves nothing.
    const auto e = static_cast<int32_t>(amount);
    for (const auto& side : scene->listPlayers) {
        if (side && side.get() != gaining) side->ChangeElixir(-e);
    }
    gaining->ChangeElixir(e);
}
