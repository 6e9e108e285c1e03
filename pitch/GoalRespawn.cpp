#include "pitch/GoalRespawn.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Physics2D.h"

using engine::Vector2;

namespace {

// Uniform between two ends given in either order (a reversed band has its ends swapped).
float Uniform(float a, float b) {
    return a <= b ? CorvathUtils::RandomRangeFloat(a, b) : CorvathUtils::RandomRangeFloat(b, a);
}

}  // namespace

void GoalRespawn::ApplyReversed(float& r) {
    r = 1.0f;
    if (isReversed) {
        // The stored height is made negative, so the band stays the same on every call.
        totalHeight = -std::fabs(totalHeight);
        r = -1.0f;
    }
}

Vector2 GoalRespawn::Centre() const {
    const engine::Vector3 p = gameObject()->position();
    return {p.x, p.y};
}

Vector2 GoalRespawn::GetRandomPoint() {
    float r = 1.0f;
    ApplyReversed(r);
    const float w = totalWidth, h = totalHeight, t = thinkness;
    const float x = Uniform(-w / 2, w / 2);
    float y;
    if (x <= t - w / 2 || x >= w / 2 - t) {
        y = Uniform(-h / 2, h / 2);  // a side strip, full height
    } else {
        y = Uniform(h / 2 - r * t, h / 2);  // the back strip
    }
    pointPosition_ = Vector2(x, y);
    return Centre() + pointPosition_;
}

Vector2 GoalRespawn::GetFreePoint(float radius, uint32_t layerMask) {
    for (int32_t i = 0; i < kMaxTries; ++i) {
        const Vector2 p = GetRandomPoint();
        if (!engine::Physics2D::OverlapCircle(p, radius, layerMask)) return p;
    }
    // The band is crowded: walk a grid over it and keep the free point nearest the centre.
    float r = 1.0f;
    ApplyReversed(r);
    const float w = totalWidth, h = totalHeight, t = thinkness;
    const float ah = std::fabs(h);
    const Vector2 centre = Centre();
    const int nx = std::max(1, static_cast<int>(std::floor(w / kFallbackSpacing)));
    const int ny = std::max(1, static_cast<int>(std::floor(ah / kFallbackSpacing)));
    bool found = false, any = false;
    Vector2 best, nearest;
    float bestDistance = std::numeric_limits<float>::max(), nearestDistance = bestDistance;
    for (int i = 0; i <= nx; ++i) {
        const float x = -w / 2 + w * static_cast<float>(i) / static_cast<float>(nx);
        const bool side = x <= t - w / 2 || x >= w / 2 - t;
        for (int j = 0; j <= ny; ++j) {
            const float y = -ah / 2 + ah * static_cast<float>(j) / static_cast<float>(ny);
            // The back strip lies along the +y edge, or along the -y edge of a reversed band.
            const bool back = r > 0 ? y >= ah / 2 - t : y <= -ah / 2 + t;
            if (!side && !back) continue;
            const Vector2 local(x, y);
            const float d = local.sqrMagnitude();
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = local;
                any = true;
            }
            if (d < bestDistance && !engine::Physics2D::OverlapCircle(centre + local, radius, layerMask)) {
                bestDistance = d;
                best = local;
                found = true;
            }
        }
    }
    if (!found) {
        engine::Log::Warning("GoalRespawn.GetFreePoint: no free point in the band of '" +
                             gameObject()->name() + "'; the point nearest its centre is used");
        best = any ? nearest : Vector2();
    }
    pointPosition_ = best;
    return centre + best;
}
