#include "tutorial/HandTutorial.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIWidget.h"

void HandTutorial::SetHandClick(float delay) {
    engine::UIWidget* container = handContainer.get();
    if (!container) return;
    gameObject()->SetActive(true);
    container->alpha(0.0f);
    handSeqClick.Kill();
    engine::Ref<engine::UIWidget> ref(container);
    auto fade = [ref](float to, float seconds) {
        return engine::Tweens::To<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                                         [ref](float a) {
                                             if (ref) ref->alpha(a);
                                         },
                                         to, seconds);
    };
    handSeqClick = engine::Tweens::Sequence();
    handSeqClick.AppendInterval(delay);
    handSeqClick.Append(fade(1.0f, 0.2f));
    handSeqClick.Append(engine::DOPunchScale(container->gameObject(), {-0.15f, -0.15f, 0.0f}, 0.4f, 2, 1.0f));
    handSeqClick.AppendInterval(0.5f);
    handSeqClick.Append(fade(0.0f, 0.3f));
    handSeqClick.SetLoops(-1, engine::LoopType::Restart);
    handSeqClick.SetTarget(gameObject());
}

void HandTutorial::KillAllTween() {
    handSeqClick.Kill();
}

void HandTutorial::ForceHide() {
    if (engine::UIWidget* container = handContainer.get()) container->alpha(0.0f);
}
