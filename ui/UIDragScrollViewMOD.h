// Put on an item that lies inside two nested scroll views (a horizontal one inside a vertical one, or
// the other way round): each press goes to both views, and the drags of the press go to the one view
// whose direction matches the first movement (horizontal when it moved more across than up or down,
// else vertical). The choice holds until the release.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIScrollView.h"

class UIDragScrollViewMOD : public engine::Component, public engine::UIEventHandler {
  public:
    using Movement = engine::UIScrollView::Movement;

    // Look the views up again whenever the item is enabled.
    bool mAutoFind = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;

  private:
    void FindScrollViews();

    engine::Ref<engine::UIScrollView> mScroll1;
    bool mScroll1Pressed = false;
    engine::Ref<engine::UIScrollView> mScroll2;
    bool mScroll2Pressed = false;
    bool mStarted = false;
    // Direction chosen for the current press; Custom while none is chosen.
    Movement currentMovement = Movement::Custom;
    engine::Vector2 amountDelta;
    bool pressedCorrect = false;
    bool mPressed = false;
};
