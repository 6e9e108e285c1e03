/*
 * Turns a stored 0..1 number into what the bar shows, and a pointer position back into that
 * number. The setter clamps and stores the value, redraws through ForceUpdate and then raises
 * onChange when the visible value differs. A press or drag on a slider goes through ScreenToValue
 * into that same setter. Both directions measure along the fill axis between two opposite corners
 * of a widget and mirror the result for the inverted fill directions.
 */
#include "engine/ui/UIProgressBar.h"

#include <cmath>

#include "engine/ui/UIBasicSprite.h"
#include "engine/ui/UICurrent.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIProgressBar* UIProgressBar::current() {
    return detail::CurrentOf<UIProgressBar>();
}

float UIProgressBar::value() const {
    // Snapping happens on reading, so mValue keeps the unsnapped number. With 5 steps the stops
    // are 0, 0.25, 0.5, 0.75 and 1, and a stored 0.6 reads as round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) return std::round(mValue * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return mValue;
}

void UIProgressBar::value(float v) {
    float before = value();
    mValue = Mathf::Clamp01(v);
    // Snapped values are compared, so a drag within one step raises no event. The redraw comes
    // first, so listeners find the widgets already showing the new value.
    if (before != value()) {
        ForceUpdate();
        detail::RaiseAsCurrent(this, [this] { onChange.Raise(); });
    } else {
        ForceUpdate();
    }
}

void UIProgressBar::alpha(float a) {
    if (foregroundWidget) foregroundWidget->alpha(a);
    if (backgroundWidget) backgroundWidget->alpha(a);
}

void UIProgressBar::ForceUpdate() {
    float v = value();
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    bool inverted =
        fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    if (foregroundWidget) {
        auto* sprite = dynamic_cast<UIBasicSprite*>(foregroundWidget);
        if (sprite && sprite->type() == UIBasicSprite::Type::Filled) {
            sprite->fillDirection(horizontal ? UIBasicSprite::FillDirection::Horizontal
                                             : UIBasicSprite::FillDirection::Vertical);
            sprite->invert(inverted);
            sprite->fillAmount(v);
            sprite->MarkAsChanged();
        } else if (horizontal) {
            // The region holds left, bottom, right and top as fractions: at 0.3 an inverted bar is
            // drawn from 0.7 to 1.
            foregroundWidget->drawRegion(inverted ? Vector4(1.0f - v, 0, 1, 1) : Vector4(0, 0, v, 1));
        } else {
            foregroundWidget->drawRegion(inverted ? Vector4(0, 1.0f - v, 1, 1) : Vector4(0, 0, 1, v));
        }
    }
    if (thumb) {
        UIWidget* w = foregroundWidget ? foregroundWidget : backgroundWidget;
        if (w && w->gameObject()) {
            auto c = w->localCorners();
            float t = inverted ? 1.0f - v : v;
            Vector3 local = horizontal ? Vector3(Mathf::Lerp(c[0].x, c[2].x, t), (c[0].y + c[2].y) * 0.5f)
                                       : Vector3((c[0].x + c[2].x) * 0.5f, Mathf::Lerp(c[0].y, c[2].y, t));
            thumb->SetPosition(w->gameObject()->TransformPoint(local));
        }
    }
}

float UIProgressBar::ScreenToValue(Vector2 screenPos) const {
    UIWidget* w = backgroundWidget ? backgroundWidget : foregroundWidget;
    // With nothing to measure against, the current value comes back, so the setter sees no change
    // and raises no event.
    if (!w || !w->gameObject()) return value();
    UIRoot* root = w->root();
    if (!root) return value();
    Vector2 ui = root->ScreenToUI(screenPos);
    Vector3 local =
        w->gameObject()->InverseTransformPoint(root->gameObject()->TransformPoint(Vector3(ui.x, ui.y)));
    auto c = w->localCorners();
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    bool inverted =
        fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    float t = horizontal ? Mathf::InverseLerp(c[0].x, c[2].x, local.x)
                         : Mathf::InverseLerp(c[0].y, c[2].y, local.y);
    return inverted ? 1.0f - t : t;
}

void UISlider::OnPress(bool pressed) {
    if (!pressed) return;
    if (UISystem* ui = UISystem::Get()) value(ScreenToValue(ui->lastPointerPosition()));
}

void UISlider::OnDrag(Vector2) {
    if (UISystem* ui = UISystem::Get()) value(ScreenToValue(ui->lastPointerPosition()));
}

}  // namespace engine
