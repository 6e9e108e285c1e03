// Keeps a UI container's top or bottom edge inside the screen's safe area (notches, rounded corners).
// The offsets are recomputed from the ones the container woke with, so enabling it again does not move
// it twice.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIWidget.h"

class ContainerFixRatio : public engine::Component {
  public:
    enum class AnchorType : int32_t { Top = 0, Bottom = 1, TopBottom = 2 };

    bool changeTop = false;
    bool changeBottom = false;
    AnchorType anchorType = AnchorType::Top;
    bool withRepositionScroll = false;

    ContainerFixRatio();
    void Awake() override;
    void OnEnable() override;
    void RespositionScroll();

  private:
    engine::Ref<engine::UIWidget> rect_;
    int32_t topAbsolute_ = 0;
    int32_t bottomAbsolute_ = 0;
};
