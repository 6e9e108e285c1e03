// An axis-aligned box of the UI toolkit and the bounds of the widgets under an object.
#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace engine {

class GameObject;

struct UIBounds {
    Vector3 min;
    Vector3 max;

    [[nodiscard]] Vector3 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vector3 size() const { return max - min; }
    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void Encapsulate(const UIBounds& b) {
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
};

namespace UIMath {
// Bounds of every widget under content (content included), in relativeTo's local space. Without any
// widget the bounds are empty at the origin.
UIBounds CalculateRelativeWidgetBounds(const GameObject* relativeTo, const GameObject* content,
                                       bool considerInactive = false);
// Fraction of the way to the target a spring of this strength covers in deltaTime seconds.
float SpringLerp(float strength, float deltaTime);
Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
}  // namespace UIMath

}  // namespace engine
