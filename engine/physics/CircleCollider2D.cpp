/*
 * Stores the disc as three numbers in body space, centre x, centre y and radius, and makes one
 * circle fixture from them.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include "engine/Log.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // Negated so that NaN is refused too.
    if (!(radius >= 0.0f)) {
        Log::Error("CircleCollider2D::SetRadius: the radius must not be negative");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::Geometry(const ColliderFrame& frame, std::vector<float>& out) const {
    Vector2 c = frame.ToBody(offset());
    // A radius of 0.5 on an object scaled (2, -3) is stored as 0.5 * 3 = 1.5.
    out = {c.x, c.y, radius_ * frame.radiusScale};
}

void CircleCollider2D::CreateShapes(const std::vector<float>& g, b2Body* body, b2FixtureDef& def) {
    if (!(g[2] > 0.0f)) return;  // a zero-sized disc (object scaled to nothing) touches nothing
    b2CircleShape circle;
    circle.m_p.Set(g[0], g[1]);
    circle.m_radius = g[2];
    def.shape = &circle;
    AddFixture(body->CreateFixture(&def));
}

}  // namespace engine
