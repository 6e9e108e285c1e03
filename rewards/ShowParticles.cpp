/*
 * Pulses a glow sprite by looping a scale tween, with the sprite's alpha as its on/off switch.
 * Play restarts the effect from the low scale, and Stop serves both the caller and the end of a
 * timed run.
 */
#include "rewards/ShowParticles.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "ui/UISpriteMOD.h"

void ShowParticles::Awake() {
    if (UISpriteMOD* glow = sprite.get()) glow->alpha(0.0f);
}

void ShowParticles::Play() {
    UISpriteMOD* glow = sprite.get();
    if (!glow) return;
    seq_.Kill();
    playing_ = true;
    engine::GameObject* go = glow->gameObject();
    go->SetLocalScale(engine::Vector3::one() * scaleLow);
    glow->alpha(1.0f);
    seq_ = engine::Tweens::Sequence();
    seq_.Append(engine::DOScale(go, scaleHigh, pulse * 0.5f).SetEase(engine::Ease::InOutSine));
    seq_.Append(engine::DOScale(go, scaleLow, pulse * 0.5f).SetEase(engine::Ease::InOutSine));
    seq_.SetTarget(go);
    if (duration > 0.0f) {
        // The tween may outlive the component, so its callback checks a Ref, not a bare this.
        engine::Ref<ShowParticles> self(this);
        // Only whole pulses run: with a pulse of 0.5, a duration of 1.2 gives 2 loops (1 second),
        // and 0.3 still gives 1.
        seq_.SetLoops(std::max(1, static_cast<int>(duration / pulse)));
        seq_.OnComplete([self] {
            if (self) self->Stop();
        });
    } else {
        seq_.SetLoops(-1);
    }
}

void ShowParticles::Stop() {
    seq_.Kill();
    playing_ = false;
    if (UISpriteMOD* glow = sprite.get()) glow->alpha(0.0f);
}
