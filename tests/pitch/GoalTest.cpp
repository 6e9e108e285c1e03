// Goals: the goal event for each device, the ball's slowdown, the goal areas per cap size, the goal
// banner's caption, and the respawn band with its bounded search.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UILabel.h"
#include "pitch/Goal.h"
#include "pitch/GoalParticles.h"
#include "pitch/GoalRespawn.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;

class GoalTest : public testing_support::TestPitch {
  protected:
    void SetUp() override {
        TestPitch::SetUp();
        goalLow = engine::GameObject::Find("GoalP1")->AddComponent<Goal>();
        goalHigh = engine::GameObject::Find("GoalP2")->AddComponent<Goal>();
        goalHigh->isGoalP1 = true;
        EventsManager::OnDoGoal.Add(this, &GoalTest::Record);
    }
    void Record(bool isMeGoal) { goals.push_back(isMeGoal); }

    Goal* goalLow = nullptr;
    Goal* goalHigh = nullptr;
    std::vector<bool> goals;
};

TEST_F(GoalTest, BallEnteringRaisesTheGoalForThisDeviceAndKeepsAQuarterOfItsSpeed) {
    struct Case {
        int me;
        bool high;
        bool expected;
    };
    const Case cases[] = {{1, true, true}, {2, true, false}, {1, false, false}, {2, false, true}};
    // Out of a match, so the director's goal routine leaves the ball alone between the cases.
    director->gameState = Structs::GameState::NoGame;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "device of side " << c.me << (c.high ? ", goal at +y" : ", goal at -y"));
        scene->playerMe = c.me == 1 ? side1 : side2;
        goals.clear();
        const float dir = c.high ? 1.0f : -1.0f;
        ball->Position(Vector2(0, dir * (kHalfLength - 0.2f)));
        ball->Velocity(Vector2(0, dir * 5.0f));
        float before = 0;
        for (int i = 0; i < 20 && goals.empty(); ++i) {
            before = ball->Velocity().magnitude();
            Step();
        }
        ASSERT_EQ(goals.size(), 1u);
        EXPECT_EQ(goals[0], c.expected);
        // A quarter of the speed, less one step of the ball's drag.
        EXPECT_NEAR(ball->Velocity().magnitude(), before * 0.25f, before * 0.01f);
        // Out of the trigger again before the next case.
        ball->Reset();
        ball->Position(Vector2());
        Step();
    }
}

TEST_F(GoalTest, MovingCapsAreFlaggedByTheAreaOfTheirSizeBoundsIncluded) {
    goalLow->areaSmall = Vector2(4, 2);
    goalLow->areaBig = Vector2(8, 4);
    GoalRespawn* band = engine::GameObject::Create("Band")->AddComponent<GoalRespawn>();
    goalLow->areaRespawn = band;
    const Vector2 g(goalLow->gameObject()->position().x, goalLow->gameObject()->position().y);
    struct Case {
        Structs::CapSize size;
        Vector2 offset;
        bool inside;
    };
    const Case cases[] = {
        {Structs::CapSize::Small, {0, 0}, true},     {Structs::CapSize::Small, {2, 1}, true},
        {Structs::CapSize::Small, {-2, -1}, true},   {Structs::CapSize::Small, {2.01f, 0}, false},
        {Structs::CapSize::Small, {3, 1.5f}, false}, {Structs::CapSize::Big, {3, 1.5f}, true},
        {Structs::CapSize::Big, {4, 2}, true},       {Structs::CapSize::Big, {4, 2.01f}, false},
    };
    CapController* cap = Cap(1, 3);
    goalLow->listCapsAffected = {cap};
    director->gameState = Structs::GameState::ShotingPhase;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        cap->capPhysics->CapSize = c.size;
        cap->gameObject()->SetPosition(engine::Vector3(g.x + c.offset.x, g.y + c.offset.y, 0));
        cap->capPhysics->Velocity(Vector2(0, 1));
        EventsManager::CastFixedUpdate();
        EXPECT_EQ(cap->capPhysics->isInGoal, c.inside);
        EXPECT_EQ(cap->capPhysics->goalRespawn, c.inside ? band : nullptr);
    }
    // At rest, or outside the shooting phase, the flag stays as it was.
    cap->gameObject()->SetPosition(engine::Vector3(g.x, g.y, 0));
    cap->capPhysics->Velocity(Vector2());
    EventsManager::CastFixedUpdate();
    EXPECT_FALSE(cap->capPhysics->isInGoal);
    director->gameState = Structs::GameState::StrategyPhase;
    cap->capPhysics->Velocity(Vector2(0, 1));
    EventsManager::CastFixedUpdate();
    EXPECT_FALSE(cap->capPhysics->isInGoal);
}

TEST_F(GoalTest, CapsAreTrackedOnceWhileInTheTriggerAndClearedOnLeaving) {
    CapController* cap = Cap(1, 0);
    Place(cap, Vector2(0, -kHalfLength - 1.5f));
    Step();
    Step();
    ASSERT_EQ(goalLow->listCapsAffected.size(), 1u);
    cap->capPhysics->isInGoal = true;
    Place(cap, Vector2(0, -10));
    Step();
    EXPECT_TRUE(goalLow->listCapsAffected.empty());
    EXPECT_FALSE(cap->capPhysics->isInGoal);
}

TEST_F(GoalTest, CapDestroyedInsideTheTriggerIsDroppedFromTheGoal) {
    goalLow->areaSmall = goalLow->areaMedium = goalLow->areaBig = Vector2(4, 2);
    engine::GameObject* extra = engine::GameObject::Create("ExtraCap");
    auto* doomed = extra->AddComponent<CapController>();
    goalLow->listCapsAffected = {doomed, Cap(1, 2)};
    engine::GameObject::Destroy(extra);
    Step();
    director->gameState = Structs::GameState::ShotingPhase;
    EventsManager::CastFixedUpdate();
    ASSERT_EQ(goalLow->listCapsAffected.size(), 1u);
    EXPECT_TRUE(goalLow->listCapsAffected[0] == Cap(1, 2));
}

class GoalRespawnTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsSystem::Get();
        CorvathUtils::SetRandomSeed(7);
        engine::GameObject* object = engine::GameObject::Create("Band");
        object->SetPosition(engine::Vector3(1, -20, 0));
        band = object->AddComponent<GoalRespawn>();
        band->totalWidth = 10;
        band->totalHeight = 4;
        band->thinkness = 1;
    }
    void Block(Vector2 at, float radius) {
        engine::GameObject* o = engine::GameObject::Create("Blocker");
        o->SetLayer(9);
        o->SetPosition(engine::Vector3(at.x, at.y, 0));
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    }
    GoalRespawn* band = nullptr;
};

// The caption pops in, then shrinks away: it does not stay over the pitch for the turns after the goal.
// A second goal while it shows restarts it, and the first goal's shrink still runs.
TEST_F(GoalTest, TheGoalCaptionPopsInAndIsGoneAgainAfterTwoAndAHalfSeconds) {
    engine::GameObject* banner = engine::GameObject::Create("GoalBanner");
    auto* goal = banner->AddComponent<GoalParticles>();
    engine::GameObject* label = engine::GameObject::Create("LabGoal");
    label->SetParent(banner);
    goal->caption = label->AddComponent<engine::UILabel>();
    auto scale = [&] { return label->localScale().x; };
    goal->ShowGoal(false);
    EXPECT_EQ(scale(), 0.0f);
    Frames(18);  // 0.6 s
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    Frames(54);  // 2.4 s
    EXPECT_GT(scale(), 0.0f);
    Frames(9);  // 2.7 s
    EXPECT_NEAR(scale(), 0.0f, 1e-4f);

    goal->ShowGoal(false);
    Frames(60);  // 2.0 s: the second caption is up
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    goal->ShowGoal(false);
    Frames(21);  // 0.7 s: the first of these two shows has shrunk it meanwhile
    EXPECT_LT(scale(), 1.0f);
    Frames(60);
    EXPECT_NEAR(scale(), 0.0f, 1e-4f);
}

TEST_F(GoalRespawnTest, RandomPointsFallInTheBand) {
    for (bool reversed : {false, true}) {
        band->isReversed = reversed;
        for (int i = 0; i < 2000; ++i) {
            const Vector2 world = band->GetRandomPoint();
            const Vector2 p = band->pointPosition();
            ASSERT_LT(Vector2::Distance(world, p + Vector2(1, -20)), 1e-5f);
            ASSERT_LE(std::fabs(p.x), 5.0f);
            ASSERT_LE(std::fabs(p.y), 2.0f);
            if (std::fabs(p.x) < 4.0f) {
                // The back strip: along +y, or along -y for a reversed band (the same band every call).
                if (reversed) {
                    ASSERT_LE(p.y, -1.0f) << p.x;
                } else {
                    ASSERT_GE(p.y, 1.0f) << p.x;
                }
            }
        }
        EXPECT_EQ(band->totalHeight, reversed ? -4.0f : 4.0f);
    }
}

TEST_F(GoalRespawnTest, CrowdedBandFallsBackToTheFreePointNearestTheCentre) {
    const Vector2 centre(1, -20);
    // Everything blocked but a small gap in the back strip at x = +3.
    for (float x = -5; x <= 5.01f; x += 0.5f) {
        for (float y = -2; y <= 2.01f; y += 0.5f) {
            if (std::fabs(x - 3.0f) < 0.8f && y > 0.9f) continue;
            Block(centre + Vector2(x, y), 0.3f);
        }
    }
    const Vector2 p = band->GetFreePoint(0.2f, 1u << 9) - centre;
    EXPECT_NEAR(p.x, 3.0f, 0.5f);
    EXPECT_GE(p.y, 1.0f);
    EXPECT_EQ(engine::Physics2D::OverlapCircle(centre + p, 0.2f, 1u << 9), nullptr);

    // A band with no room at all still ends, on the band point nearest the centre.
    Block(centre, 8.0f);
    const Vector2 q = band->GetFreePoint(0.2f, 1u << 9) - centre;
    EXPECT_NEAR(q.x, 0.0f, 0.2f);
    EXPECT_NEAR(q.y, 1.0f, 0.2f);
}

}  // namespace
