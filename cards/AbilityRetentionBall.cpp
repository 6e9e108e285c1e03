/*
 * Zeroes the velocities of the ball, the target and the scene's shooting cap when the target's
 * side does not have the turn. Each is checked separately, so a missing ball does not spare the
 * two caps.
 */
#include "cards/AbilityRetentionBall.h"

#include "match/GameScene.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"

void AbilityRetentionBall::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap || SideHasTurn(cap)) return;
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (scene && scene->ball) scene->ball->Velocity(engine::Vector2());
    if (cap->capPhysics) cap->capPhysics->Velocity(engine::Vector2());
    CapController* shooter = scene ? scene->capSeletedToShoot.get() : nullptr;
    if (shooter && shooter->capPhysics) shooter->capPhysics->Velocity(engine::Vector2());
}
