#include "match/PanelGame.h"

#include <string>

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UILabel.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"

PanelGame* PanelGame::Instance() {
    if (instance_) return instance_;
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    engine::GameObject* object = engine::Resources::Instantiate(kTemplatePath);
    return object ? object->GetComponent<PanelGame>() : nullptr;
}

void PanelGame::Awake() {
    if (!instance_) instance_ = this;
}

void PanelGame::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void PanelGame::FinishTurnAdvise(bool active) {
    if (active == isActiveAdvise_) return;
    isActiveAdvise_ = active;
    if (finishTurnAdvise) finishTurnAdvise->SetActive(active);
}

void PanelGame::ShowLabTimeout() {
    if (!labTimeout) return;
    engine::UILabel* label = labTimeout.get();
    engine::GameObject* object = label->gameObject();
    engine::DOKill(object);
    object->SetActive(true);
    label->alpha(1.0f);
    engine::DOPunchScale(object, engine::Vector3(0.3f, 0.3f, 0.3f), 0.5f, 0, 1.0f);
    engine::DOFade(label, 0.0f, 0.5f).SetDelay(2.0f);
}

void PanelGame::CheckFullElixir() {
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    if (!fullElixirFX || !profile || profile->pStats_total_matches() < 2) return;
    PlayerController* me = GameScene::isValid() ? GameScene::Instance()->playerMe.get() : nullptr;
    fullElixirFX->SetActive(me && me->currentElixir() == PlayerController::kMaxElixir);
}

void PanelGame::ShowExpression(bool itsMe, int32_t idCommand) {
    engine::Log::Info(std::string("PanelGame: emote ") + std::to_string(idCommand) + " of " +
                      (itsMe ? "the local player" : "the opponent") + " (the emote bubbles are not built)");
}

void PanelGame::Hide(bool /*obligue*/, float /*delay*/) {
    gameObject()->SetActive(false);
}
