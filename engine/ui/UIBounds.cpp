/*
 * Measures the box around a hierarchy's widgets from their world corners, and eases values towards
 * a target by a spring fraction that the vector overload applies to positions.
 */
#include "engine/ui/UIBounds.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine::UIMath {

UIBounds CalculateRelativeWidgetBounds(const GameObject* relativeTo, const GameObject* content,
                                       bool considerInactive) {
    UIBounds b;
    if (!relativeTo || !content) return b;
    bool any = false;
    for (UIWidget* w : content->GetComponentsInChildren<UIWidget>(considerInactive)) {
        if (!considerInactive && !w->enabled()) continue;
        for (Vector3 c : w->worldCorners()) {
            Vector3 l = relativeTo->InverseTransformPoint(c);
            // The first corner replaces the default box; otherwise the origin would be counted in.
            if (!any) {
                b.min = b.max = l;
                any = true;
            } else {
                b.Encapsulate(l);
            }
        }
    }
    return b;
}

float SpringLerp(float strength, float deltaTime) {
    deltaTime = Mathf::Clamp(deltaTime, 0.0f, 1.0f);
    // A fixed-rate spring integrated per millisecond, so the result does not depend on the frame rate.
    float steps = std::round(deltaTime * 1000.0f);
    float k = Mathf::Clamp01(0.001f * strength);
    // Each step covers k of the remaining distance: strength 10 over 0.1 seconds gives k = 0.01
    // and 100 steps, about 0.63.
    return 1.0f - std::pow(1.0f - k, steps);
}

Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return Vector3::LerpUnclamped(from, to, SpringLerp(strength, deltaTime));
}

}  // namespace engine::UIMath
