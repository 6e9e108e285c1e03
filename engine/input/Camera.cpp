/*
 * Converts between screen pixels and world units for an orthographic view and keeps the engine's
 * list of enabled cameras. Cameras join the list when enabled and leave it when disabled or
 * destructed; main() picks from it. The two conversions undo each other in x and y and pass z
 * through unchanged.
 */
#include "engine/input/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The running engine's enabled cameras in the order they were enabled.
struct EnabledCameras {
    std::vector<Camera*> list;
};

std::vector<Camera*>& Enabled() {
    return Engine::Get().State<EnabledCameras>().list;
}

// Counter-clockwise with y up: (1, 0) turned by 90 degrees gives (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// At least one pixel each way, because callers divide by the height.
Vector2 ScreenSize() {
    Engine& e = Engine::Get();
    return {static_cast<float>(std::max(1, e.screenWidth())),
            static_cast<float>(std::max(1, e.screenHeight()))};
}

}  // namespace

Camera::~Camera() {
    if (Engine* e = Engine::Current()) {
        if (auto* cameras = e->FindState<EnabledCameras>()) std::erase(cameras->list, this);
    }
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too; the old size then stays.
    // WorldToScreenPoint divides by this value.
    if (!(size > 0.0f)) {
        Log::Error("Camera::SetOrthographicSize: the size must be positive");
        return;
    }
    orthographicSize_ = size;
}

float Camera::aspect() const {
    Vector2 s = ScreenSize();
    return s.x / s.y;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 size = ScreenSize();
    // With size 5 and a height of 500 pixels this is 0.02, so a point 250 pixels right of the
    // centre lies 5 units right.
    float unitsPerPixel = 2.0f * orthographicSize_ / size.y;
    Vector2 view((screen.x - size.x * 0.5f) * unitsPerPixel, (screen.y - size.y * 0.5f) * unitsPerPixel);
    Vector2 w = Rotate(view, gameObject()->rotation());
    Vector3 p = gameObject()->position();
    return {p.x + w.x, p.y + w.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 size = ScreenSize();
    Vector3 p = gameObject()->position();
    // The inverse order of ScreenToWorldPoint: take the position off first, then turn back.
    Vector2 view = Rotate(Vector2(world.x - p.x, world.y - p.y), -gameObject()->rotation());
    float pixelsPerUnit = size.y / (2.0f * orthographicSize_);
    return {view.x * pixelsPerUnit + size.x * 0.5f, view.y * pixelsPerUnit + size.y * 0.5f, world.z};
}

Camera* Camera::main() {
    auto& cams = Enabled();
    for (Camera* c : cams) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine
