/*
 * Turns a size and an offset into four body-space corners, which the base class keeps and
 * compares, and from them into one Box2D polygon fixture.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/Log.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // The negated form also refuses NaN. Zero is accepted and later yields no fixture.
    if (!(size.x >= 0.0f && size.y >= 0.0f)) {
        Log::Error("BoxCollider2D::SetSize: the size must not be negative");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::Geometry(const ColliderFrame& frame, std::vector<float>& out) const {
    // The four corners in body space keep any scale and rotation of the frame.
    Vector2 h = size_ * 0.5f;
    out.clear();
    for (Vector2 corner : {Vector2(-h.x, -h.y), Vector2(h.x, -h.y), Vector2(h.x, h.y), Vector2(-h.x, h.y)}) {
        Vector2 p = frame.ToBody(offset() + corner);
        out.push_back(p.x);
        out.push_back(p.y);
    }
}

void BoxCollider2D::CreateShapes(const std::vector<float>& g, b2Body* body, b2FixtureDef& def) {
    b2Vec2 pts[4];
    for (int i = 0; i < 4; ++i) pts[i].Set(g[2 * i], g[2 * i + 1]);
    // Twice the area of triangle 0-1-2, so the whole parallelogram: corners (0,0), (2,0), (2,1)
    // give |2*1 - 0*2| = 2.
    float area = std::fabs(b2Cross(pts[1] - pts[0], pts[2] - pts[0]));
    if (!(area > b2_linearSlop * b2_linearSlop)) return;  // flat box: no shape
    b2PolygonShape box;
    box.Set(pts, 4);
    def.shape = &box;
    AddFixture(body->CreateFixture(&def));
}

}  // namespace engine
