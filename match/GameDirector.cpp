#include "match/GameDirector.h"

#include "core/GameManager.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapParticles.h"

void GameDirector::Awake() {
    if (GameManager* gm = GameManager::Instance()) gm->gameDirector = this;
    current_ = this;
}

void GameDirector::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

GameDirector* GameDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->gameDirector) return gm->gameDirector.get();
    }
    return current_;
}

bool GameDirector::IsMyTurn(int32_t id) const {
    NetworkDirector* network = NetworkDirector::Current();
    return id == (network ? network->myPlayerID : 1);
}

void GameDirector::DoShot(bool withCheckEnd) {
    GameScene* scene = GameScene::Instance();
    if (scene) {
        for (PlayerController* side : {scene->playerMe, scene->playerOpp}) {
            if (!side) continue;
            for (CapController* cap : side->listCaps) {
                if (cap->capParticles) cap->capParticles->StopAuras();
                if (cap->capDirection) cap->capDirection->ResetHelpers();
            }
        }
    }
    gameState = Structs::GameState::ShotingPhase;
    // The end-of-shot check waits for the wind-up and one more second before it looks for rest.
    if (withCheckEnd && scene) scene->StartCheckAllStop();
}
