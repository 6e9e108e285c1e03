// A convex polygon collider of 3 to 8 points (posts, corner zones). Other point lists are refused
// with an error and leave the collider without shapes.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    [[nodiscard]] const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void Geometry(const ColliderFrame& frame, std::vector<float>& out) const override;
    void CreateShapes(const std::vector<float>& geometry, b2Body* body, b2FixtureDef& def) override;

  private:
    std::vector<Vector2> points_{Vector2(-0.5f, -0.5f), Vector2(0.5f, -0.5f), Vector2(0.5f, 0.5f),
                                 Vector2(-0.5f, 0.5f)};
};

}  // namespace engine
