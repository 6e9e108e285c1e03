// Put on a tappable element: a tap shows a bubble with the current language's text of translateId,
// pointing at target (the element itself when target is not set).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIEventListener.h"

class BubbleCaster : public engine::Component, public engine::UIEventHandler {
  public:
    std::string translateId;
    engine::Ref<engine::GameObject> target;

    void OnClick() override;
};
