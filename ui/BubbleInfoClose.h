// The marker a bubble in close-by-target mode puts on its target: tapping the target closes the bubbles
// that point at it.
#pragma once

#include "engine/Component.h"
#include "engine/ui/UIEventListener.h"

class BubbleInfoClose : public engine::Component, public engine::UIEventHandler {
  public:
    void OnClick() override;
};
