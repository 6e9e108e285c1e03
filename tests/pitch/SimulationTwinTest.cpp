// The bot's hidden pitch: a twin flick stepped by hand reports what the shot does and ends where the
// same flick ends on the real pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bot/IABehaviour.h"
#include "bot/IAOfensive.h"
#include "engine/physics/PhysicsSystem.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/Goal.h"
#include "pitch/SimulationPitch.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;

class SimulationTwinTest : public testing_support::TestPitch {
  protected:
    void SetUp() override {
        TestPitch::SetUp();
        // Side 2 defends the goal at y > 0: a ball there counts for side 1.
        engine::GameObject::Find("GoalP1")->AddComponent<Goal>()->isGoalP1 = false;
        engine::GameObject::Find("GoalP2")->AddComponent<Goal>()->isGoalP1 = true;
        engine::GameObject* botObject = engine::GameObject::Create("Bot");
        bot = botObject->AddComponent<IABehaviour>();
        scene->iaController = bot;
        pitch = engine::GameObject::Create("SimulationPitch")->AddComponent<SimulationPitch>();
        pitch->Build();
        SimulationPitch::CastStartSimulation();
    }
    void TearDown() override {
        TestPitch::TearDown();
        SimulationPitch::OnStartSimulation.Clear();
    }
    // Parks every cap but the shooter along the touch lines.
    void ClearField(CapController* shooter) {
        int n = 0;
        for (CapController* cap : AllCaps()) {
            if (cap == shooter) continue;
            const float x = (n % 2 == 0) ? -12.3f : 12.3f;
            Place(cap, Vector2(x, -14.0f + 3.5f * static_cast<float>(n / 2)));
            ++n;
        }
    }
    float FullForce() const {
        return static_cast<float>(data->gameplayStat.maxRangeShoot - data->gameplayStat.minRangeShoot);
    }

    IABehaviour* bot = nullptr;
    SimulationPitch* pitch = nullptr;
};

TEST_F(SimulationTwinTest, EveryCapAndTheBallHaveATwinWithTheirBody) {
    ASSERT_EQ(pitch->caps().size(), 10u);
    ASSERT_NE(pitch->ball(), nullptr);
    EXPECT_EQ(ball->ballSimulationCollider, pitch->ball());
    EXPECT_EQ(pitch->ball()->gameObject()->layer(), SimulationPitch::kBallTwinLayer);
    for (CapController* cap : AllCaps()) {
        CapSimulationCollider* twin = cap->capSimulationCollider.get();
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->Radius(), cap->capPhysics->Radius());
        EXPECT_EQ(twin->rigidbody->mass(), cap->capPhysics->Mass());
        EXPECT_EQ(twin->Drag(), cap->capPhysics->Drag());
        // The twins live in their own world: nothing of the real pitch is touched.
        EXPECT_NE(twin->rigidbody->physicsScene(), cap->capPhysics->rigidbody->physicsScene());
    }
}

// One scenario per outcome the bot reads: the bot (side 2) flicks a cap at the ball.
struct Outcome {
    const char* name;
    Vector2 capAt;
    Vector2 ballAt;
    Vector2 drag;  // unit direction times the share of the full drag
    int idTurn;
    bool goal, ownGoal, ballHit, stickHit;
};

class SimulationOutcomeTest : public SimulationTwinTest, public testing::WithParamInterface<Outcome> {};

TEST_P(SimulationOutcomeTest, ReportsWhatTheShotDoes) {
    const Outcome& o = GetParam();
    BeginTurn(o.idTurn);
    CapController* cap = Cap(2, 0);
    ClearField(cap);
    Place(cap, o.capAt);
    ball->Position(o.ballAt);
    const Vector2 force = IAOfensive::ShotForce(cap, o.drag * FullForce());
    const IAOfensive::SimulationResult r = bot->iaOfensive.SimulateShot(cap, force);
    EXPECT_TRUE(r.atRest);
    EXPECT_LE(r.steps, IAOfensive::kMaxSimulationSteps);
    EXPECT_EQ(r.goalSimulated, o.goal);
    EXPECT_EQ(r.ownGoalSimulated, o.ownGoal);
    EXPECT_EQ(r.ballHitted, o.ballHit);
    EXPECT_EQ(r.stickHitted, o.stickHit);
    if (o.ballHit) {
        EXPECT_GE(r.hitsNumber, 1);
    }
    // The real pitch has not moved.
    EXPECT_EQ(cap->capPhysics->Position(), o.capAt);
    EXPECT_EQ(ball->Position(), o.ballAt);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SimulationOutcomeTest,
    testing::Values(Outcome{"GoalAtTheFarEnd", {0, 12}, {0, 9}, {0, -1}, 2, true, false, true, false},
                    Outcome{"OwnGoal", {0, 10}, {0, 13}, {0, 0.6f}, 2, false, true, true, false},
                    Outcome{
                        "PostOfTheBotsGoal", {4.0f, 11}, {4.0f, 14}, {0, 0.5f}, 2, false, false, true, true},
                    Outcome{"MissesTheBall", {-8, 0}, {8, 0}, {0, 0.3f}, 2, false, false, false, false}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(SimulationTwinTest, OutOfTurnTheBallIsTouchedButNotKicked) {
    CapController* cap = Cap(2, 0);
    ClearField(cap);
    auto run = [&](int idTurn) {
        BeginTurn(idTurn);
        Place(cap, Vector2(0, 12));
        ball->Position(Vector2(0, 9));
        const IAOfensive::SimulationResult r =
            bot->iaOfensive.SimulateShot(cap, IAOfensive::ShotForce(cap, Vector2(0, -0.5f) * FullForce()));
        EXPECT_TRUE(r.ballHitted);
        return 9.0f - pitch->ball()->Position().y;
    };
    const float kicked = run(2);
    const float pushed = run(1);
    EXPECT_GT(kicked, pushed + 1.0f);
}

TEST_F(SimulationTwinTest, ResetClearsTheBallTwinsMotionAndSpeedCap) {
    BallSimulationCollider* twin = pitch->ball();
    twin->Velocity(Vector2(3, 4));
    twin->isFixedSpeed = true;
    twin->Drag(data->gameplayStat.ballFixDrag);
    pitch->ResetTwins();
    EXPECT_EQ(twin->Velocity(), Vector2());
    EXPECT_FALSE(twin->isFixedSpeed);
    EXPECT_EQ(twin->timeFixedSpeed(), 0.0f);
    EXPECT_EQ(twin->Drag(), data->gameplayStat.ballDrag);
    EXPECT_EQ(twin->Position(), ball->Position());
}

TEST_F(SimulationTwinTest, TwinFlickEndsWhereTheRealFlickEnds) {
    struct Flick {
        int side, index;
        Vector2 capAt, ballAt, drag;
    };
    const Flick flicks[] = {
        {1, 0, {0, -12}, {0.5f, -8}, {0, 1}},      // straight through the ball, walls and the far end
        {1, 3, {-5, -5}, {-2, -1}, {0.6f, 0.8f}},  // glancing touch, then the side wall
        {1, 1, {6, -2}, {-6, 6}, {-0.8f, 0.6f}},   // misses the ball, caps parked on the lines
    };
    for (const Flick& f : flicks) {
        SCOPED_TRACE("flick of cap " + std::to_string(f.index));
        BeginTurn(f.side);
        CapController* cap = Cap(f.side, f.index);
        ClearField(cap);
        Place(cap, f.capAt);
        ball->Position(f.ballAt);
        const Vector2 drag = f.drag * FullForce();

        const IAOfensive::SimulationResult r =
            bot->iaOfensive.SimulateShot(cap, IAOfensive::ShotForce(cap, drag));
        ASSERT_TRUE(r.atRest);

        // The same flick on the real pitch, from a world started over as the twins' is.
        engine::PhysicsSystem::Get().defaultScene().Rebuild();
        cap->ShotWithDrag(drag);
        ASSERT_GT(RunUntilRest(), 0);
        for (CapController* c : AllCaps()) {
            EXPECT_EQ(c->capSimulationCollider->Position(), c->capPhysics->Position())
                << c->gameObject()->name();
        }
        EXPECT_EQ(pitch->ball()->Position(), ball->Position());
        director->gameState = Structs::GameState::StrategyPhase;
    }
}

}  // namespace
