/*
 * Drives a widget's or panel's alpha or colour through value tweens whose lambdas read and write
 * the component by raw pointer.
 */
#include "engine/tween/WidgetTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Tween DOFade(UIWidget* widget, float endAlpha, float duration) {
    Tween t = Tweens::To<float>([widget] { return widget->alpha(); }, [widget](float a) { widget->alpha(a); },
                                endAlpha, duration);
    // The lambdas hold a bare pointer, so the target ties the tween to the widget's life; without
    // it a running tween would call into a destroyed widget.
    return t.SetTarget(widget);
}

Tween DOColor(UIWidget* widget, Color endColor, float duration) {
    Tween t = Tweens::To<Color>([widget] { return widget->color(); }, [widget](Color c) { widget->color(c); },
                                endColor, duration);
    return t.SetTarget(widget);
}

Tween DOFade(UIPanel* panel, float endAlpha, float duration) {
    Tween t = Tweens::To<float>([panel] { return panel->alpha(); }, [panel](float a) { panel->alpha(a); },
                                endAlpha, duration);
    return t.SetTarget(panel);
}

}  // namespace engine
