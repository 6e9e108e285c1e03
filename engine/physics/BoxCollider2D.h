// A rectangle collider (goal areas, walls, posts), centred on the offset, turned with its object.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    [[nodiscard]] Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

  protected:
    void Geometry(const ColliderFrame& frame, std::vector<float>& out) const override;
    void CreateShapes(const std::vector<float>& geometry, b2Body* body, b2FixtureDef& def) override;

  private:
    Vector2 size_ = Vector2::one();
};

}  // namespace engine
