#include "match/TurnTimeBar.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

void TurnTimeBar::Out() {
    StopAllRoutines();
    engine::DOScale(gameObject(), 0.0f, 0.5f).SetEase(engine::Ease::InOutQuad);
    engine::AudioSystem::Post("Game_TiempoFinal_Stop", gameObject());
}
