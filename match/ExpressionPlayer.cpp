/*
 * Restarts the emote bubble: swaps the sprite, puts scale and rotation back to nothing, then runs
 * a fresh grow, shake and shrink sequence together with its sound.
 */
#include "match/ExpressionPlayer.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "match/ButtonExpression.h"
#include "ui/UISpriteMOD.h"

void ExpressionPlayer::ShowExpression(int32_t idCommand) {
    // Killed first, or the old sequence would go on scaling and turning the same object against
    // the new one.
    sequence_.Kill();
    idShown = idCommand;
    if (UISpriteMOD* sprite = icon.get()) {
        sprite->spriteName(ButtonExpression::SpriteName(idCommand));
        sprite->MakePixelPerfect();
    }
    engine::GameObject* o = gameObject();
    o->SetActive(true);
    o->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    o->SetLocalRotation(0.0f);
    sequence_ = engine::Tweens::Sequence();
    sequence_.Append(engine::DOScale(o, 1.0f, kGrowTime).SetEase(engine::Ease::OutBack))
        .Append(engine::DOShakeRotation(o, kShakeTime, engine::Vector3(0.0f, 0.0f, 70.0f), 5, 10.0f, false))
        .Append(engine::DOScale(o, 0.0f, kShrinkTime))
        .SetTarget(o);
    engine::AudioSystem::Post("UI_Chat", o);
}
