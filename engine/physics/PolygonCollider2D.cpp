/*
 * Builds one convex Box2D polygon fixture from a list of corner points. Geometry flattens the
 * points, in the body's frame, into x, y pairs. CreateShapes turns such a list back into vertices,
 * checks them and attaches the fixture.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

// A list of the wrong length is logged but still stored; CreateShapes then returns early and the
// collider has no fixture.
void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        Log::Error("PolygonCollider2D::SetPoints: a polygon needs 3 to 8 points, got " +
                   std::to_string(points.size()));
    }
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::Geometry(const ColliderFrame& frame, std::vector<float>& out) const {
    out.clear();
    for (Vector2 p : points_) {
        Vector2 q = frame.ToBody(offset() + p);
        out.push_back(q.x);
        out.push_back(q.y);
    }
}

void PolygonCollider2D::CreateShapes(const std::vector<float>& g, b2Body* body, b2FixtureDef& def) {
    int n = static_cast<int>(g.size() / 2);
    if (n < 3 || n > b2_maxPolygonVertices) return;
    b2Vec2 pts[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) pts[i].Set(g[2 * i], g[2 * i + 1]);
    // Box2D asserts on a hull without area; check it first so bad input only costs the shape.
    float largest = 0.0f;
    // Each cross product is twice the area of one triangle, so the maximum stays 0 when all points
    // lie on a line.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                largest = std::max(largest, std::fabs(b2Cross(pts[j] - pts[i], pts[k] - pts[i])));
            }
        }
    }
    if (!(largest > b2_linearSlop * b2_linearSlop)) {
        Log::Error("PolygonCollider2D: the points enclose no area");
        return;
    }
    b2PolygonShape polygon;
    polygon.Set(pts, n);
    // A local shape is enough here, because CreateFixture clones it.
    def.shape = &polygon;
    AddFixture(body->CreateFixture(&def));
}

}  // namespace engine
