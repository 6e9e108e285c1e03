// The small popup that offers to turn the chest of a slot into a Gold chest by a rewarded video.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"

class PanelEvolveChest : public PanelTransitions {
  public:
    int32_t idSlot = 0;

    void Setup(int32_t slot);
    // The video button: once the video was watched, the slot's chest becomes Gold (saved) and upgrades
    // on screen, and the popup hides.
    void OnVideo();
    void OnClose();
};
