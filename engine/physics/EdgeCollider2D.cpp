/*
 * Flattens the points into body-space x, y pairs and makes a separate two-sided edge fixture
 * between each two neighbours.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

#include "engine/Log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    // Only logged: the short list is still stored, and the rebuild then drops the old segments.
    if (points.size() < 2) Log::Error("EdgeCollider2D::SetPoints: an edge needs at least two points");
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::Geometry(const ColliderFrame& frame, std::vector<float>& out) const {
    out.clear();
    for (Vector2 p : points_) {
        Vector2 q = frame.ToBody(offset() + p);
        out.push_back(q.x);
        out.push_back(q.y);
    }
}

void EdgeCollider2D::CreateShapes(const std::vector<float>& g, b2Body* body, b2FixtureDef& def) {
    // Three points are six numbers, so i takes 0 and 2: two segments. Adding to i, not subtracting
    // from size(), avoids unsigned wrap-around on an empty list.
    for (size_t i = 0; i + 3 < g.size(); i += 2) {
        b2Vec2 a(g[i], g[i + 1]);
        b2Vec2 b(g[i + 2], g[i + 3]);
        if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) continue;  // degenerate segment
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        def.shape = &edge;
        AddFixture(body->CreateFixture(&def));
    }
}

}  // namespace engine
