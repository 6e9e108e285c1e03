#include "match/ExpressionPlayer.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "match/ButtonExpression.h"
#include "ui/UISpriteMOD.h"

void ExpressionPlayer::ShowExpression(int32_t idCommand) {
    idShown = idCommand;
    if (icon) icon->spriteName(ButtonExpression::SpriteName(idCommand));
    engine::GameObject* o = gameObject();
    o->SetActive(true);
    engine::DOKill(o);
    o->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::DOScale(o, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    engine::AudioSystem::Post("Game_Emoji", o);
    if (hide_.IsRunning()) StopRoutine(hide_);
    hide_ = StartRoutine(HideLater());
}

engine::Routine ExpressionPlayer::HideLater() {
    co_await engine::WaitForSeconds(kShowTime);
    engine::DOScale(gameObject(), 0.0f, 0.2f).SetEase(engine::Ease::InBack);
}
