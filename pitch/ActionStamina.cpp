/*
 * Draws a stamina bar from four layered sprites and pulses it while a shot is being previewed.
 * Create builds the parts, Setup binds a cap and fills the bar, UpdateStamina redraws it for a new
 * value, and ActivateUsing starts or stops the pulse. UpdateStamina measures against the bound
 * cap's maximum, so Setup has to come first for the fill to appear.
 */
#include "pitch/ActionStamina.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/CapController.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/FXSettings.h"
#include "pitch/FX_TYPE.h"
#include "pitch/PitchMatch.h"
#include "pitch/PitchSprites.h"

namespace {

engine::SpriteRenderer* AddPart(engine::GameObject* parent, const char* name, const char* sprite,
                                engine::Vector2 size, int order) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->atlas = PitchSprites::Atlas();
    renderer->spriteName = sprite;
    renderer->size = size;
    renderer->sortingOrder = order;
    return renderer;
}

}  // namespace

ActionStamina* ActionStamina::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("ActionStamina", parent);
    auto* bar = root->AddComponent<ActionStamina>();
    bar->back = AddPart(root, "Back", "StaminaBack", bar->size, 4);
    bar->fill = AddPart(root, "Fill", "StaminaFill", bar->size, 5);
    // The empty mark can share the fill's sorting order because UpdateStamina never shows both:
    // one needs a value above zero, the other a value of zero or less.
    bar->empty = AddPart(root, "Empty", "StaminaEmpty", bar->size, 5);
    bar->overlay = AddPart(root, "Overlay", "StaminaUsing", bar->size, 6);
    bar->empty->gameObject()->SetActive(false);
    bar->overlay->gameObject()->SetActive(false);
    return bar;
}

void ActionStamina::Setup(CapController* cap) {
    // Stored before the final UpdateStamina call, which reads the maximum from it.
    capController_ = cap;
    gameObject()->SetActive(true);
    const CapUI* ui = cap ? cap->capUI : nullptr;
    const bool mine = cap && cap->playerController && PitchMatch::Current().ItsMine(*cap->playerController);
    if (ui && back) back->spriteName = mine ? ui->backStaminaPlayer : ui->backStaminaOpp;
    if (ui && fill) fill->spriteName = mine ? ui->currentStaminaPlayer : ui->currentStaminaOpp;
    // Passing the maximum itself draws the bar full. Without a cap or its stamina the value is
    // zero, and the bar shows its empty mark instead.
    UpdateStamina(cap && cap->capStamina ? cap->capStamina->maxStaminaTurn : 0.0f);
}

void ActionStamina::UpdateStamina(float value) {
    const float max =
        capController_ && capController_->capStamina ? capController_->capStamina->maxStaminaTurn : 0.0f;
    const bool some = value > 0.0f;
    // Any stamina left covers at least kFillMin of the width, so a small rest stays visible. With
    // a maximum of 4, a value of 1 gives 0.25, while 0.4 gives 0.1 and is raised to 0.2.
    fillFraction_ = some && max > 0.0f ? engine::Mathf::Clamp(value / max, kFillMin, 1.0f) : 0.0f;
    if (fill) {
        fill->gameObject()->SetActive(fillFraction_ > 0.0f);
        // The fill keeps its left edge and shrinks toward it.
        fill->size = engine::Vector2(size.x * fillFraction_, size.y);
        // The sprite shrinks about its centre, so it moves left by half the lost width. At a width
        // of 1.1 and a fraction of 0.5, the fill is 0.55 wide and sits at -0.275, which keeps its
        // left edge at -0.55.
        fill->gameObject()->SetLocalPosition(
            engine::Vector3(-0.5f * size.x * (1.0f - fillFraction_), 0.0f, 0.0f));
        // The overlay copies the fill's size and place, so the preview covers just the stamina
        // that is left.
        if (overlay) {
            overlay->size = fill->size;
            overlay->gameObject()->SetLocalPosition(fill->gameObject()->localPosition());
        }
    }
    if (back) back->gameObject()->SetActive(some);
    if (empty) empty->gameObject()->SetActive(!some);
}

void ActionStamina::ActivateUsing(bool activate, bool hasExtraShot) {
    // The old pulse is stopped before the scales return to one; otherwise it would go on writing
    // its own scale. Bar and shield are both restored, because either may have been the last
    // target.
    pulse_.Kill();
    gameObject()->SetLocalScale(engine::Vector3::one());
    if (engine::GameObject* shield = shield_.get()) shield->SetLocalScale(engine::Vector3::one());
    if (overlay) overlay->gameObject()->SetActive(activate && !hasExtraShot);
    // Set before the early returns, so isUsing reports true even when the shield is missing and
    // nothing pulses.
    using_ = activate;
    if (!activate) return;
    engine::GameObject* target = gameObject();
    if (hasExtraShot) {
        // The shield is the last extra-shot shield effect the ability attached to this bar.
        shield_ = nullptr;
        for (FXSettings* fx : gameObject()->GetComponentsInChildren<FXSettings>(true)) {
            if (fx->type == FX_TYPE::FX_ABILITY_CLEO_BAR_SHIELD) shield_ = fx->gameObject();
        }
        target = shield_.get();
        if (!target) {
            engine::Log::Error(
                "ActionStamina.ActivateUsing: no extra-shot shield effect on the bar; nothing pulses");
            return;
        }
    }
    // Half a second out and half a second back, repeated without end until the next ActivateUsing
    // call kills it.
    pulse_ = engine::DOScale(target, hasExtraShot ? kShieldPulseScale : kPulseScale, kPulseTime)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}
