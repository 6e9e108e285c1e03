// Repositioning outside the physics: legs through target points, events, exact placement, and the
// collider off during the move and on again on the frame after the placement.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"
#include "pitch/CapEvents.h"
#include "pitch/CapReposition.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CapRepositionTest : public testing_support::TestPitch {
  protected:
    void SetUp() override {
        TestPitch::SetUp();
        engine->AddSystem<engine::TweenSystem>();
    }
    int starts = 0;
    int finishes = 0;
};

TEST_F(CapRepositionTest, TwoLegMoveRaisesItsEventsPlacesExactlyAndRestoresTheColliderAFrameLater) {
    CapController* cap = Cap(1, 1);
    CapReposition* move = cap->capPhysics->capReposition;
    ASSERT_NE(move, nullptr);
    ASSERT_TRUE(move->isRepositioned);
    cap->capEvents->OnStartReposition.Add(this, "count", [this] { ++starts; });
    cap->capEvents->OnFinishReposition.Add(this, "count", [this] { ++finishes; });
    const Vector2 a(-3.3f, -7.7f), b(2.123457f, -1.987654f);
    move->Reposition(cap, std::vector<Vector2>{a, b}, 33.0f, 1.0f, 0.0f, true, true);
    EXPECT_FALSE(move->isRepositioned);

    const float dt = engine::Time::fixedDeltaTime();
    int frame = 0;
    bool reachedA = false;
    while (move->isRepositioning() && frame < 500) {
        Step();
        ++frame;
        EXPECT_FALSE(cap->capPhysics->ColliderEnabled()) << "frame " << frame;
        EXPECT_FALSE(move->isRepositioned);
        const Vector3 p = cap->gameObject()->position();
        if (std::fabs(static_cast<float>(frame) * dt - 1.0f) < dt / 2) {
            reachedA = Vector2::Distance(Vector2(p.x, p.y), a) < 0.2f;
        }
    }
    EXPECT_TRUE(reachedA);
    EXPECT_NEAR(static_cast<float>(frame) * dt, 2.0f, 3 * dt);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(finishes, 1);
    // The frame the legs ended places the cap exactly at its end; the collider stays off until the next.
    EXPECT_EQ(cap->gameObject()->position(), Vector3(b.x, b.y, 0));
    EXPECT_EQ(cap->gameObject()->localRotation(), 33.0f);
    EXPECT_FALSE(cap->capPhysics->ColliderEnabled());
    EXPECT_FALSE(move->isRepositioned);
    Step();
    EXPECT_TRUE(cap->capPhysics->ColliderEnabled());
    EXPECT_TRUE(move->isRepositioned);
    EXPECT_EQ(cap->gameObject()->position(), Vector3(b.x, b.y, 0));
}

TEST_F(CapRepositionTest, BallVanishesForTheMoveTimeAndShowsUpAtItsTarget) {
    CapReposition* move = ball->capReposition;
    ASSERT_NE(move, nullptr);
    ball->Position(Vector2(1, 1));
    move->Reposition(ball, Vector2(-4, 6), 0.0f, 0.5f, 0.0f);
    Step();
    EXPECT_FALSE(ball->ColliderEnabled());
    EXPECT_EQ(ball->gameObject()->localScale().x, 0.0f);
    int frames = 1;
    while (move->isRepositioning() && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * engine::Time::fixedDeltaTime(), 0.8f, 0.05f);
    EXPECT_EQ(ball->gameObject()->position(), Vector3(-4, 6, 0));
    Step();
    Step();
    EXPECT_TRUE(ball->ColliderEnabled());
    EXPECT_TRUE(move->isRepositioned);
}

TEST_F(CapRepositionTest, BallAlreadyAtItsTargetDoesNotBlinkButStillSwitchesItsCollider) {
    CapReposition* move = ball->capReposition;
    ball->Position(Vector2(2, 3));
    const float scale = ball->gameObject()->localScale().x;
    move->Reposition(ball, Vector2(2, 3), 0.0f, 0.5f, 0.0f);
    Step();
    EXPECT_FALSE(ball->ColliderEnabled());
    EXPECT_EQ(ball->gameObject()->localScale().x, scale);
    for (int i = 0; i < 4 && !move->isRepositioned; ++i) Step();
    EXPECT_TRUE(move->isRepositioned);
    EXPECT_TRUE(ball->ColliderEnabled());
}

TEST_F(CapRepositionTest, EmptyTargetListIsRefused) {
    CapReposition* move = Cap(2, 0)->capPhysics->capReposition;
    engine::LogCapture log;
    move->Reposition(Cap(2, 0), std::vector<Vector2>{}, 0.0f, 1.0f, 0.0f, false, false);
    EXPECT_TRUE(move->isRepositioned);
    EXPECT_FALSE(move->isRepositioning());
    Step();
    EXPECT_TRUE(Cap(2, 0)->capPhysics->ColliderEnabled());
}

}  // namespace
