/*
 * Draws a cap's level badge, stamina bars and floating stamina numbers in the world, under one
 * parent object. BuildParts creates whatever is missing, Setup fits the parts to the current
 * character, and CapStamina then drives the bars by their number, counted from 1. Numbers go
 * through a queue: AddStaminaMessage fills it, MessageRoutine empties it at a set pace, and
 * ShowLabelStamina gives each one its own short-lived animated label.
 */
#include "pitch/CapUI.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/DestroyInTime.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/ActionStamina.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapStamina.h"
#include "pitch/PitchSprites.h"
#include "pitch/WorldLabel.h"

namespace {

// Layout of the parts built by BuildParts, in world units inside parentUI.
constexpr float kBarSpacing = 1.3f;
constexpr float kBadgeX = -1.5f;
constexpr float kBadgeSize = 1.3f;

}  // namespace

void CapUI::Awake() {
    // A controller that Setup has already stored is kept.
    if (!capController_) capController_ = GetComponent<CapController>();
    BuildParts();
}

// Each part is built only if it is not there yet, so both Awake and Setup can call this, in either
// order, without doubling anything.
void CapUI::BuildParts() {
    if (!parentUI) parentUI = engine::GameObject::Create("CapUI", gameObject());
    if (!backLevel) {
        engine::GameObject* badge = engine::GameObject::Create("Level", parentUI);
        badge->SetLocalPosition(engine::Vector3(kBadgeX, 0.0f, 0.0f));
        backLevel = badge->AddComponent<engine::SpriteRenderer>();
        backLevel->atlas = PitchSprites::Atlas();
        backLevel->spriteName = levelMine;
        backLevel->size = engine::Vector2(kBadgeSize, kBadgeSize);
        backLevel->sortingOrder = 4;
        engine::GameObject* text = engine::GameObject::Create("LabLevel", badge);
        labLevel = text->AddComponent<WorldLabel>();
        labLevel->glyphHeight = 0.8f;
    }
    if (listActions.empty()) {
        // The full set of bars is built whatever the character needs; ResetActions turns off the
        // surplus. Index 0 is bar 1, and the bars sit at x = 0, 1.3, 2.6 and so on.
        for (int i = 0; i < kMaxBars; ++i) {
            ActionStamina* bar = ActionStamina::Create(parentUI);
            bar->gameObject()->SetLocalPosition(
                engine::Vector3(kBarSpacing * static_cast<float>(i), 0.0f, 0.0f));
            listActions.push_back(bar);
        }
    }
    if (!labStaminaTemplate) {
        engine::GameObject* object = engine::GameObject::Create("LabStamina", parentUI);
        labStaminaTemplate = object->AddComponent<WorldLabel>();
        // Kept inactive because it is just a pattern: ShowLabelStamina copies its glyph height,
        // advance and sorting order into new labels.
        object->SetActive(false);
    }
}

// The cap's CapStamina must be set up before this call, since its maxTurns decides both the place
// of the UI and the number of bars in use.
void CapUI::Setup(CapController* cap, bool isMine, int32_t level, Structs::CapSize capSize) {
    capController_ = cap;
    capSize_ = capSize;
    BuildParts();
    const int32_t turns = cap && cap->capStamina ? cap->capStamina->maxTurns : 0;
    parentUI->SetLocalPosition(GetPosUI(turns));
    if (backLevel) backLevel->spriteName = isMine ? levelMine : levelOpp;
    if (labLevel) labLevel->text(std::to_string(level));
    // Relies on capController_ as stored above.
    ResetActions();
    // Numbers still queued for the previous setup are dropped; labels already on show play to
    // their end.
    staminaMessages.clear();
}

void CapUI::ResetActions() {
    const int32_t turns =
        capController_ && capController_->capStamina ? capController_->capStamina->maxTurns : 0;
    for (size_t i = 0; i < listActions.size(); ++i) {
        // With maxTurns 2, the bars at index 0 and 1 are set up and the rest switched off. A cap
        // without stamina data gets no bars.
        if (static_cast<int32_t>(i) >= turns) {
            listActions[i]->gameObject()->SetActive(false);
        } else {
            listActions[i]->Setup(capController_);
        }
    }
}

void CapUI::UpdateStamina(int32_t turn, float stamina) {
    // Numbers outside the built bars are ignored, so 0 for an empty cap does no harm.
    if (turn <= 0 || turn > static_cast<int32_t>(listActions.size())) return;
    listActions[static_cast<size_t>(turn - 1)]->UpdateStamina(stamina);
}

void CapUI::UpdateUsingStamina(int32_t turn, bool activate) {
    if (turn <= 0 || !capController_ || !capController_->capStamina) return;
    const CapStamina* stamina = capController_->capStamina;
    if (stamina->hasExtraShot) {
        // An extra shot marks the cap's topmost bar, whatever bar was asked for: with 3 turns that
        // is index 2.
        const int32_t top = stamina->maxTurns - 1;
        if (top >= 0 && top < static_cast<int32_t>(listActions.size())) {
            listActions[static_cast<size_t>(top)]->ActivateUsing(activate, true);
        }
        // Raised for the end of the preparation too, with activate false, and even if no bar could
        // be marked.
        if (capController_->capEvents)
            capController_->capEvents->CastOnPrepareExtraShot(capController_, activate);
        return;
    }
    if (turn <= static_cast<int32_t>(listActions.size())) {
        listActions[static_cast<size_t>(turn - 1)]->ActivateUsing(activate, false);
    }
}

void CapUI::AddStaminaMessage(const std::string& msg, Structs::StaminaUseType type) {
    staminaMessages.push_back({msg, type});
    // The push that finds the queue empty starts the routine. Of two messages added together, the
    // first appears after kFirstMessageDelay and the second kMessageSpacing later.
    if (staminaMessages.size() == 1) StartRoutine(MessageRoutine());
}

engine::Routine CapUI::MessageRoutine() {
    co_await engine::WaitForSeconds(kFirstMessageDelay);
    while (!staminaMessages.empty()) {
        // Taken as a copy, because pop_front destroys the element that a reference would point to.
        StaminaMessage next = staminaMessages.front();
        staminaMessages.pop_front();
        ShowLabelStamina(next.text, next.useType);
        // The wait follows every message, including shot costs, for which ShowLabelStamina draws
        // nothing.
        co_await engine::WaitForSeconds(kMessageSpacing);
    }
}

engine::Color CapUI::GetColorStaminaUseType(Structs::StaminaUseType type) {
    switch (type) {
        case Structs::StaminaUseType::Shoot:
            return engine::Color::white();
        case Structs::StaminaUseType::Hit:
            return CorvathUtils::HexToColor("#FFF002");
        case Structs::StaminaUseType::Heal:
            return CorvathUtils::HexToColor("#A6FF26");
    }
    // Reached only by a value outside the three cases; the label code sets alpha to 1, so such a
    // number would be drawn black.
    return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

engine::Vector3 CapUI::GetPosUI(int32_t turns) const {
    float x = 0.0f;
    switch (turns) {
        case 1:
            x = posXSmall;
            break;
        case 2:
            x = posXMedium;
            break;
        case 3:
            x = posXBig;
            break;
        case 4:
            x = posXEnormous;
            break;
        // Any other count, 0 included, leaves x at 0.
        default:
            break;
    }
    // A size that is neither Big nor Medium takes the small height.
    const float y = capSize_ == Structs::CapSize::Big      ? posYBig
                    : capSize_ == Structs::CapSize::Medium ? posYMedium
                                                           : posYSmall;
    return {x, y, posZUI};
}

void CapUI::ShowLabelStamina(const std::string& msg, Structs::StaminaUseType type) {
    if (type == Structs::StaminaUseType::Shoot || !parentUI || !labStaminaTemplate) return;
    // Each number gets an object of its own, so labels that overlap in time animate independently.
    engine::GameObject* object = engine::GameObject::Create("LabStaminaCopy", parentUI);
    auto* label = object->AddComponent<WorldLabel>();
    label->glyphHeight = labStaminaTemplate->glyphHeight;
    label->advance = labStaminaTemplate->advance;
    label->sortingOrder = labStaminaTemplate->sortingOrder;
    const engine::Vector3 start(1.0f, 0.0f, 0.0f);
    object->SetLocalPosition(start);
    object->SetLocalRotation(0.0f);
    // Starts at zero size, so the label is not seen before the scale tween opens it.
    object->SetLocalScale(engine::Vector3::zero());
    label->text(msg);
    engine::Color color = GetColorStaminaUseType(type);
    color.a = 1.0f;
    label->color(color);
    // The fade asks this ref for the label at every step and skips the change when it gives null,
    // so it does not hold a bare pointer to a label that may be gone.
    engine::Ref<WorldLabel> ref(label);
    seqLabStamina_ = engine::Tweens::Sequence();
    // The parts overlap on one timeline: growing runs from 0 to 0.3 seconds, the move to (2, 2)
    // from 0 to 1.5, and the fade from 1.0 to 1.5, so fade and move end together.
    seqLabStamina_.Insert(0.0f, engine::DOScale(object, 1.3f, 0.3f).SetEase(engine::Ease::OutBack));
    seqLabStamina_.Insert(
        0.0f, engine::DOLocalMove(object, engine::Vector3(start.x + 1.0f, start.y + 2.0f, start.z), 1.5f));
    seqLabStamina_.Insert(1.0f, engine::Tweens::Float(1.0f, 0.0f, 0.5f, [ref](float a) {
                              if (WorldLabel* l = ref.get()) l->alpha(a);
                          }));
    seqLabStamina_.SetTarget(object);
    // The object's life is timed apart from the sequence, so a kMessageLife under 1.5 seconds
    // would cut the fade short.
    object->AddComponent<DestroyInTime>()->timeToDestroy = kMessageLife;
    shownLabels_.push_back(ref);
}
