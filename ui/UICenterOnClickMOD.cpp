#include "ui/UICenterOnClickMOD.h"

#include "engine/GameObject.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"

namespace {
constexpr float kSpringStrength = 6.0f;
}

void UICenterOnClickMOD::OnClick() {
    engine::GameObject* item = gameObject();
    auto* view = item->GetComponentInParent<engine::UIScrollView>();
    engine::UIPanel* panel = view ? view->panel() : nullptr;
    if (!panel || !panel->hasClipping()) return;

    engine::UIBounds b = engine::UIMath::CalculateRelativeWidgetBounds(item, item);
    // The item's height on screen, in the space of the menu's root panel, which sits at the UI root's
    // origin with the view's clipped area centred on it.
    auto* root = item->GetComponentInParent<engine::UIRoot>();
    engine::Vector3 pos = item->position();
    float p = root ? root->gameObject()->InverseTransformPoint(pos).y : pos.y;
    float bottom = p + b.center().y - b.size().y / 2.0f;
    float top = p + b.center().y + b.size().y / 2.0f;
    float half = panel->finalClipRegion().w / 2.0f;

    engine::Vector3 target = panel->gameObject()->localPosition();
    if (bottom < -half) {
        target.y -= bottom + half;
    } else if (top > half) {
        target.y -= top - half;
    }
    engine::SpringPanel::Begin(panel->gameObject(), target, kSpringStrength);
}
