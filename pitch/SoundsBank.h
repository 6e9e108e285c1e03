// The persistent holder of the menu's clip slot. It survives scene loads, and the bank that woke last is
// the registered one. Nothing reads the slot: the menu's sounds are named audio events.
#pragma once

#include "engine/Component.h"
#include "pitch/AudioBank.h"

class SoundsBank : public engine::Component {
  public:
    // The registered bank; null when none is.
    [[nodiscard]] static SoundsBank* Instance();

    AudioClipSlot MainMenu;

    void Awake() override;
};
