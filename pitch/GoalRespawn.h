// The U-shaped band around a goal in which a cap left in the goal is put back: the outline of a W x H
// rectangle with strips of thickness T on both sides and at one end, open toward the goal.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class GoalRespawn : public engine::Component {
  public:
    // Layers a respawned cap must not touch: both sides' caps, the ball and the posts.
    static constexpr uint32_t kRespawnMask = 0x41600;
    // Random draws before the search falls back to the free point nearest the band's centre.
    static constexpr int32_t kMaxTries = 64;
    // Spacing of the candidate points of the fallback.
    static constexpr float kFallbackSpacing = 0.25f;

    // The band opens the other way along y.
    bool isReversed = false;
    float totalWidth = 0.0f;
    float totalHeight = 0.0f;
    float thinkness = 0.0f;

    // A uniform random point of the band, in world coordinates.
    engine::Vector2 GetRandomPoint();
    // A point of the band where a circle of `radius` touches no collider on `layerMask`: random draws
    // first, at most kMaxTries, then the free point of the band nearest its centre. When the whole band
    // is taken, the band point nearest its centre (logged).
    engine::Vector2 GetFreePoint(float radius, uint32_t layerMask = kRespawnMask);

    // The last point picked, relative to the band's centre.
    [[nodiscard]] engine::Vector2 pointPosition() const { return pointPosition_; }

  private:
    void ApplyReversed(float& r);
    [[nodiscard]] engine::Vector2 Centre() const;

    engine::Vector2 pointPosition_;
};
