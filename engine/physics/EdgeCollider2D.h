// A line collider of connected two-sided segments (the pitch walls), one fixture per segment.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
  public:
    [[nodiscard]] const std::vector<Vector2>& points() const { return points_; }
    // At least two points; fewer leave the collider without shapes (and say so).
    void SetPoints(std::vector<Vector2> points);

  protected:
    void Geometry(const ColliderFrame& frame, std::vector<float>& out) const override;
    void CreateShapes(const std::vector<float>& geometry, b2Body* body, b2FixtureDef& def) override;

  private:
    std::vector<Vector2> points_{Vector2(-0.5f, 0.0f), Vector2(0.5f, 0.0f)};
};

}  // namespace engine
