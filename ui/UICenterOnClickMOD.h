// Put on an item of a vertical scroll view: a tap on the item scrolls the view just far enough to show
// the whole item (a spring, also when nothing has to move).
#pragma once

#include "engine/Component.h"
#include "engine/ui/UIEventListener.h"

class UICenterOnClickMOD : public engine::Component, public engine::UIEventHandler {
  public:
    void OnClick() override;
};
