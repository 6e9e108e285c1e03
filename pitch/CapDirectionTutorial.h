// The aim input of the scripted tutorial match: no side zoom, drags only while the tutorial lets the
// player shoot and without messages to an opponent, a release with no aim assist and no turn test, and
// one defence swipe in the defence lesson, planned on the side at once.
#pragma once

#include "pitch/CapDirection.h"

class CapDirectionTutorial : public CapDirection {
  public:
    void OnEnable() override;
    void DoShot() override;
    void SetSwipe(const engine::SwipeGesture& gesture) override;
    // The tutorial's own drag handler (the tutorial touch target calls this one).
    void SetDragGestureTutorial(const engine::DragGesture& gesture);

  protected:
    void CheckSidesZoom(engine::Vector2 /*initTouch*/, engine::Vector2 /*touch*/) override {}
};
