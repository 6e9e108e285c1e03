// A progress bar: shows a value 0..1 on its foreground widget (the fill amount of a filled sprite, else
// the part of the widget drawn) and moves an optional thumb to the value's edge. A slider is a progress
// bar the pointer sets by pressing and dragging on it.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UIProgressBar : public Component {
  public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIWidget* foregroundWidget = nullptr;
    UIWidget* backgroundWidget = nullptr;
    GameObject* thumb = nullptr;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // 0 for a continuous value; else the value snaps to this many steps.
    int numberOfSteps = 0;
    Event<> onChange;
    [[nodiscard]] static UIProgressBar* current();

    [[nodiscard]] float value() const;
    void value(float v);
    [[nodiscard]] float alpha() const { return foregroundWidget ? foregroundWidget->alpha() : 1.0f; }
    void alpha(float a);
    // Shows the current value on the widgets.
    void ForceUpdate();
    void Start() override { ForceUpdate(); }

  protected:
    // The value at a screen position over the background (or foreground) widget.
    [[nodiscard]] float ScreenToValue(Vector2 screenPos) const;
    float mValue = 1.0f;
};

class UISlider : public UIProgressBar, public UIEventHandler {
  public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
};

}  // namespace engine
