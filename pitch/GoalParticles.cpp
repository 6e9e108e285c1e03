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
        engine::GameObject* o = caption->gameObject();
        engine::DOKill(o);
        o->SetActive(true);
        o->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::DOScale(o, 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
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
