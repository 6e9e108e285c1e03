/*
 * Runs overlap, ray and circle-cast queries against discs and boxes whose edges are easy to work
 * out by hand. No test here steps the world, so a query has to see colliders as they were just
 * created, moved or switched off. Results are compared by collider pointer, with null or a false
 * hit meaning that nothing was found.
 */
#include "engine/physics/PhysicsScene2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::Vector2;

TEST_F(PhysicsTest, OverlapCircleHonoursTheLayerMask) {
    // The move-out mask of the pitch: layers 9, 10, 12 and 18.
    const uint32_t mask = 0x41600;
    auto* nine = Disc("nine", {0.0f, 0.0f}, 1.0f, 1.0f, 9);
    Disc("three", {4.0f, 0.0f}, 1.0f, 1.0f, 3);
    auto* ten = Disc("ten", {0.0f, 4.0f}, 1.0f, 1.0f, 10);

    // The query reaches down to y = 0.9, inside disc nine (top at 1), and up to 2.1, short of disc
    // ten (bottom at 3).
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0.0f, 1.5f}, 0.6f, mask),
              nine->gameObject()->GetComponent<engine::Collider2D>());
    EXPECT_EQ(engine::Physics2D::OverlapCircle({4.0f, 0.0f}, 2.0f, mask), nullptr);  // only layer 3 there
    EXPECT_NE(engine::Physics2D::OverlapCircle({4.0f, 0.0f}, 2.0f), nullptr);
    // Spans y from 0.5 to 3.5, so it cuts both discs.
    EXPECT_EQ(engine::Physics2D::OverlapCircleAll({0.0f, 2.0f}, 1.5f, mask).size(), 2u);
    EXPECT_EQ(engine::Physics2D::OverlapCircle({-5.0f, -5.0f}, 1.0f, mask), nullptr);

    // A collider switched off and a body moved by its transform are seen as they are now.
    ten->gameObject()->GetComponent<engine::Collider2D>()->SetEnabled(false);
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0.0f, 4.0f}, 0.5f, mask), nullptr);
    nine->gameObject()->SetPosition({-5.0f, -5.0f, 0.0f});
    EXPECT_NE(engine::Physics2D::OverlapCircle({-5.0f, -5.0f}, 0.1f, mask), nullptr);
}

TEST_F(PhysicsTest, OverlapPointAndBox) {
    // A trigger, so these checks also show that overlap queries report triggers.
    auto* box = Box("area", {0.0f, 0.0f}, {4.0f, 2.0f}, true);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1.9f, 0.9f}), box);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({2.1f, 0.0f}), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1.0f, 0.0f}, 1u << 5), nullptr);
    // Half of 2.2 puts the left edge at 1.9, inside the box's right edge at 2. Below, a width of 2
    // at 3.5 starts at 2.5 and misses.
    EXPECT_EQ(engine::Physics2D::OverlapBox({3.0f, 0.0f}, {2.2f, 0.5f}, 0.0f), box);
    EXPECT_EQ(engine::Physics2D::OverlapBox({3.5f, 0.0f}, {2.0f, 0.5f}, 0.0f), nullptr);
    EXPECT_EQ(engine::Physics2D::OverlapBox({3.5f, 0.0f}, {2.0f, 0.5f}, 90.0f), nullptr);
}

TEST_F(PhysicsTest, RaycastReturnsTheFirstHit) {
    auto* near = Box("near", {5.0f, 0.0f}, {2.0f, 2.0f});
    Box("far", {9.0f, 0.0f}, {2.0f, 2.0f});
    auto hit = engine::Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    // The near face lies at 5 - 1 = 4, which is also why the ray of length 3 below misses.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector2(-1.0f, 0.0f));
    EXPECT_FALSE(engine::Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}, 20.0f));
    EXPECT_FALSE(engine::Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 3.0f));
}

TEST_F(PhysicsTest, CircleCastSweepsTheDisc) {
    auto* box = Box("box", {10.0f, 0.0f}, {2.0f, 2.0f});
    auto hit = engine::Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    // The disc touches the face at x = 9 when its centre is at 9 - 0.5 = 8.5. The tolerance is
    // looser than the ray's because a sweep stops close to contact, not exactly on it.
    EXPECT_NEAR(hit.distance, 8.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 9.0f, 0.02f);
    // The centroid is the disc's centre at the hit, equal to the distance because the sweep starts
    // at x = 0.
    EXPECT_NEAR(hit.centroid.x, hit.distance, 1e-5f);

    EXPECT_FALSE(engine::Physics2D::CircleCast({0.0f, 3.0f}, 0.5f, {1.0f, 0.0f}, 20.0f));
    // Overlapping at the start: a hit at distance zero.
    auto inside = engine::Physics2D::CircleCast({9.2f, 0.0f}, 0.5f, {1.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.normal, Vector2(-1.0f, 0.0f));
}

}  // namespace
}  // namespace physics_test
