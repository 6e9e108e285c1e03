// A disc collider: caps, the ball and their touch areas. The radius grows with the object's scale
// (the larger of x and y).
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void Geometry(const ColliderFrame& frame, std::vector<float>& out) const override;
    void CreateShapes(const std::vector<float>& geometry, b2Body* body, b2FixtureDef& def) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
