// The developer tools of a debug run, put on the menu: a "DEV" switch (HackSettings) over a row of
// developer buttons (the cups editor, the cross-promotion popup), the safe-area readout, the frame-rate
// meter, the screenshot key and the cheat service. Without the game's debug flag nothing is added.
#pragma once

#include "engine/GameObject.h"

class HackCupsPanel;

class DeveloperTools {
  public:
    DeveloperTools() = delete;

    // Adds the tools under the menu's UI camera when GameManager::DebugGame is set; returns the tools'
    // object, or null without the flag.
    static engine::GameObject* AddToMenu(engine::GameObject* uiCamera);
    // The cups editor, made on first use under the menu's UI camera.
    static HackCupsPanel* CupsPanel();
};
