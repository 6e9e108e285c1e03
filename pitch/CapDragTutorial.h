// The touch target of a tutorial cap: drags and swipes go to the tutorial's aim input, taps to the base one.
#pragma once

#include "pitch/CapDrag.h"

class CapDirectionTutorial;

class CapDragTutorial : public CapDrag {
  public:
    CapDirectionTutorial* capDirectionTutorial = nullptr;

    void Awake() override;
    void OnDrag(const engine::DragGesture& gesture) override;
    void OnSwipe(const engine::SwipeGesture& gesture) override;
};
