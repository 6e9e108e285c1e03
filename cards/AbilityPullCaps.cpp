/*
 * Applies a force to the target along the line between the two caps' physics positions, after
 * set-up has made the owner the scene's shooting cap.
 */
#include "cards/AbilityPullCaps.h"

#include "match/GameScene.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/FX_TYPE.h"

void AbilityPullCaps::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr)
        scene->capSeletedToShoot = cap;
}

void AbilityPullCaps::DoAction(CapController* cap) {
    ++amountActions;
    CapController* owner = capController.get();
    if (!owner || !cap || !owner->capPhysics || !cap->capPhysics) return;
    const engine::Vector2 line = cap->capPhysics->Position() - owner->capPhysics->Position();
    // Normalizing makes the force independent of distance: with the owner at (0, 0), the target at
    // (3, 4) and an amount of 10, it is (6, 8).
    cap->capPhysics->AddForce(line.normalized() * amount);
    PlayOneShot(FX_TYPE::FX_ABILITY_HEAVY_ENTRANCE, PositionOf(owner));
}
