// The world camera: orthographic, looking down on the pitch. Its object's position and z rotation
// place the view; orthographicSize is half the view's height in world units. Screen positions are
// pixels with the origin at the bottom-left corner and y up (the window flips its mouse y), and the
// screen size is the engine's (window or headless settings).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
  public:
    ~Camera() override;

    [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    [[nodiscard]] float aspect() const;

    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    [[nodiscard]] static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5.0f;
};

}  // namespace engine
