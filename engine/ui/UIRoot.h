// The root of a UI: a virtual screen that scales to the window. With fitHeight the virtual height is
// manualHeight; with fitWidth the virtual width is manualWidth; with both, the whole manual rectangle
// fits. UI positions are the root's local space: origin at the screen centre, y up, virtual pixels.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class UIRoot : public Component {
  public:
    int manualWidth = 1280;
    int manualHeight = 720;
    bool fitWidth = false;
    bool fitHeight = true;

    // Virtual pixels per screen pixel.
    [[nodiscard]] float pixelSizeAdjustment() const;
    [[nodiscard]] int activeHeight() const;
    // Size of the virtual screen.
    [[nodiscard]] Vector2 virtualSize() const;
    // Screen pixels (origin bottom-left, y up) to the root's local space and back.
    [[nodiscard]] Vector2 ScreenToUI(Vector2 screen) const;
    [[nodiscard]] Vector2 UIToScreen(Vector3 local) const;

    // The object with a UI collider under the screen position, topmost first; null when none (or when
    // UI input is switched off). Gesture recognizers ask this before handling a touch.
    static GameObject* HitTest(Vector2 screenPos);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
