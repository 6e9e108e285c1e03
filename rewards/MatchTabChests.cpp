// The free chest and the goals chest of the match tab: what exists of them so far.
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/tween/TransformTweens.h"
#include "rewards/FreeChest.h"
#include "rewards/GoalChest.h"

namespace {
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}
}  // namespace

void FreeChest::Setup() {
    if (PlayerManager* player = Player()) isToOpen = PlayerManager::ServerNow() >= player->freeChestDateTime;
}

void GoalChest::Setup() {
    if (PlayerManager* player = Player()) goalsShowed = player->goalschestcurrent;
}

void GoalChest::AddGoal() {
    ++goalsShowed;
}

void GoalChest::TweenButton() {
    gameObject()->SetLocalScale({1.0f, 1.0f, 1.0f});
    punch_.Kill();
    punch_ = engine::DOPunchScale(gameObject(), {0.1f, 0.1f, 0.1f}, 0.1f, 0, 1.0f);
}
