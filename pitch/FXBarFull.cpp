/*
 * Runs a glow in passes: each pass is a new tween sequence whose completion starts the next, until
 * Stop kills it.
 */
#include "pitch/FXBarFull.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISprite.h"

void FXBarFull::OnEnable() {
    if (autoPlay) Play();
}

void FXBarFull::Play() {
    engine::UISprite* glow = sprite.get();
    if (isPlaying || !glow) return;
    isPlaying = true;
    // Setting the tint also brings back the alpha that Stop set to 0.
    glow->color(colorTint);
    glow->width(0);
    engine::GameObject* go = glow->gameObject();
    const engine::Vector3 at = go->localPosition();
    go->SetLocalPosition({posInit, at.y, 0.0f});

    engine::Ref<engine::UISprite> target(glow);
    auto width = [target] { return target ? target->width() : 0; };
    auto setWidth = [target](int w) {
        if (target) target->width(w);
    };
    seq = engine::Tweens::Sequence();
    seq.Insert(0.0f, engine::DOLocalMoveX(go, posEnd, timeMove).SetEase(easeMove));
    seq.Insert(0.0f, engine::Tweens::To<int>(width, setWidth, size[0], timeScale).SetEase(easeScaleIn));
    // The shrink starts so that it ends with the slide: with the defaults it begins at 1.0 - 0.2 =
    // 0.8 s and reaches width 0 at 1.0 s.
    seq.Insert(timeMove - timeScale,
               engine::Tweens::To<int>(width, setWidth, 0, timeScale).SetEase(easeScaleOut));
    seq.SetTarget(this);
    engine::Ref<FXBarFull> self(this);
    seq.OnComplete([self] {
        if (!self) return;
        // Must be cleared first, or Play would return at once and the loop would end.
        self->isPlaying = false;
        self->Play();
    });
}

void FXBarFull::Stop() {
    seq.Kill();
    if (engine::UISprite* glow = sprite.get()) glow->alpha(0.0f);
    isPlaying = false;
}
