// The drag surface of the model viewer: hands every drag on it to the viewer.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIEventListener.h"

class PanelTestModels;

class DragTestModel : public engine::Component, public engine::UIEventHandler {
  public:
    engine::Ref<PanelTestModels> panelTest;

    void OnDrag(engine::Vector2 delta) override;
};
