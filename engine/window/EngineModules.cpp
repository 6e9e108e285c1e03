/*
 * Sets up the engine's standard systems, adding each one only if the engine has none yet, so a
 * repeated call creates no duplicates.
 */
#include "engine/window/EngineModules.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Returns the window system only when this call added it; without options, or with one already
// present, the result is null.
WindowSystem* InstallEngineModules(Engine& engine, const WindowOptions* window) {
    WindowSystem* front = nullptr;
    if (window && !engine.GetSystem<WindowSystem>()) front = engine.AddSystem<WindowSystem>(*window);
    if (!engine.GetSystem<PhysicsSystem>()) engine.AddSystem<PhysicsSystem>();
    auto* gestures = engine.GetSystem<GestureRecognizer>();
    if (!gestures) gestures = engine.AddSystem<GestureRecognizer>();
    if (!engine.GetSystem<UISystem>()) engine.AddSystem<UISystem>();
    if (!engine.GetSystem<TweenSystem>()) engine.AddSystem<TweenSystem>();
    if (!engine.GetSystem<AudioSystem>()) engine.AddSystem<AudioSystem>();
    // Assigned on every call, replacing any earlier test on an existing recognizer.
    gestures->uiHitTest = [](Vector2 screen) { return UIRoot::HitTest(screen); };
    return front;
}

}  // namespace engine
