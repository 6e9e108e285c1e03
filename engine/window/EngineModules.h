// Adds the engine's modules to an engine in frame order: the window first (its input feeds the others),
// then physics, gestures, UI, tweens and audio; and connects the gestures to the UI's hit test so a
// finger on a widget never reaches the pitch below it. The game and the tests set up an engine this way.
#pragma once

#include "engine/window/WindowSystem.h"

namespace engine {

class Engine;
class WindowSystem;

// window: null for no window (headless without a screenshot). Returns the window system, or null.
WindowSystem* InstallEngineModules(Engine& engine, const WindowOptions* window = nullptr);

}  // namespace engine
