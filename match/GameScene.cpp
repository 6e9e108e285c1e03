#include "match/GameScene.h"

#include "engine/Routine.h"

namespace {

engine::Routine CheckAllStopAfter(GameScene* scene, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    scene->checkAllStop = true;
}

}  // namespace

void GameScene::Awake() { instance_ = this; }

void GameScene::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void GameScene::StartCheckAllStop() {
    checkAllStop = false;
    StartRoutine(CheckAllStopAfter(this, capWaitShot + 1.0f));
}
