#include "pitch/StickCollision.h"

#include "bot/IABehaviour.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"

void StickCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Structs::TagBall)) return;
    GameDirector* director = GameDirector::Current();
    if (!director || !director->vsIA || isGoalP1) return;
    GameScene* scene = GameScene::Instance();
    if (scene && scene->iaController) scene->iaController->iaExpressions.OnStickHitted();
}
