#include "pitch/GoalParticles.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UILabel.h"

void GoalParticles::ShowGoal(bool isInvalid) {
    gameObject()->SetActive(true);
    if (particles) particles->SetActive(true);
    if (caption) {
        // The caption bounces in and shrinks away again after 2.2 s. A second goal restarts it from
        // zero; the first one's shrink still runs.
        engine::GameObject* o = caption->gameObject();
        o->SetActive(true);
        o->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::DOScale(o, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBounce);
        engine::DOScale(o, 0.0f, kShrinkSeconds).SetEase(engine::Ease::InBack).SetDelay(kShrinkDelay);
    }
    engine::AudioSystem::Post(isInvalid ? "Game_GoalFail" : "Game_Goal", gameObject());
}

void GoalParticles::HideGoal() {
    if (caption) {
        engine::DOKill(caption->gameObject());
        caption->gameObject()->SetActive(false);
    }
    if (particles) particles->SetActive(false);
    gameObject()->SetActive(false);
}
