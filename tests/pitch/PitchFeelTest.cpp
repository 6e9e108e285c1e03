// How the shipped physics values play: how far a full flick carries a cap and the ball, how long a shot
// runs, that nothing tunnels through walls or caps, and that a shot replays identically. The bands are
// wide on purpose: they catch a data change that breaks the feel, not a small retune.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/CorvathUtils.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;

// Plays real shots on the test pitch and measures them. Each test starts a turn, shoots through
// ShotWithDrag and advances physics until caps and ball are at rest, then checks distance, time or
// final positions. Step counts become seconds through the fixed time step, so the results do not
// depend on how fast the machine runs. Tests that need several shots rebuild the pitch in between
// with TearDown and SetUp, after which caps must be fetched again.
class PitchFeelTest : public testing_support::TestPitch {
  protected:
    float FullForce() const {
        return static_cast<float>(data->gameplayStat.maxRangeShoot - data->gameplayStat.minRangeShoot);
    }
    // Parks every cap but the shooter along the touch lines and the ball where asked.
    void ClearField(CapController* shooter, Vector2 ballAt) {
        // Counts parked caps, not loop turns, so skipping the shooter leaves no gap. Even counts
        // go left and odd ones right, two to a row: n = 0 and 1 stand at y = -14, n = 2 and 3 at y
        // = -10.5.
        int n = 0;
        for (CapController* cap : AllCaps()) {
            if (cap == shooter) continue;
            const float x = (n % 2 == 0) ? -12.3f : 12.3f;
            Place(cap, Vector2(x, -14.0f + 3.5f * static_cast<float>(n / 2)));
            ++n;
        }
        ball->Position(ballAt);
    }
    float Seconds(int steps) const { return static_cast<float>(steps) * engine::Time::fixedDeltaTime(); }

    // Every body inside the pitch (goal nets included) and no two caps sunk into each other.
    void ExpectContained(int step) {
        const float slack = 0.05f;
        auto inside = [&](Vector2 p, float r) {
            if (std::fabs(p.x) > kHalfWidth - r + slack) return false;
            // The extra depth applies while the body's centre is between the posts; elsewhere the
            // end line is the limit. The radius is subtracted so that the body's edge, not its
            // centre, has to stay inside.
            const float depth = std::fabs(p.x) < kGoalHalfWidth ? kGoalDepth : 0.0f;
            return std::fabs(p.y) <= kHalfLength + depth - r + slack;
        };
        const std::vector<CapController*> caps = AllCaps();
        for (size_t i = 0; i < caps.size(); ++i) {
            const Vector2 p = caps[i]->capPhysics->Position();
            // A failing ASSERT leaves this helper but not its caller, so a test that calls it in a
            // loop has to check HasFatalFailure() itself.
            ASSERT_TRUE(inside(p, caps[i]->capPhysics->Radius())) << "cap " << i << " out at step " << step;
            for (size_t j = i + 1; j < caps.size(); ++j) {
                // Distance between the two edges, negative when the caps overlap. Two caps of
                // radius 1 at distance 1.8 give -0.2 and pass; at 1.6 they give -0.4 and fail.
                const float gap = Vector2::Distance(p, caps[j]->capPhysics->Position()) -
                                  caps[i]->capPhysics->Radius() - caps[j]->capPhysics->Radius();
                ASSERT_GT(gap, -0.3f) << "caps " << i << " and " << j << " overlap at step " << step;
            }
        }
        ASSERT_TRUE(inside(ball->Position(), ball->Radius())) << "ball out at step " << step;
    }
};

TEST_F(PitchFeelTest, FullFlickOfAMediumCapCrossesAboutTwoThirds) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    ASSERT_EQ(cap->capPhysics->CapSize, Structs::CapSize::Medium);
    Place(cap, Vector2(0, -15));
    // The ball waits at the touch line, off the shooter's path along x = 0, so that the flick is
    // measured without a hit on it.
    ClearField(cap, Vector2(12.3f, 16));
    cap->ShotWithDrag(Vector2(0, FullForce()));
    const int steps = RunUntilRest();
    ASSERT_GT(steps, 0);
    const float travelled = cap->capPhysics->Position().y + 15.0f;
    const float share = travelled / (2 * kHalfLength);
    std::printf("[feel] medium full flick: %.2f units (%.0f%% of the pitch), rest after %.2f s\n", travelled,
                share * 100, Seconds(steps));
    EXPECT_GT(share, 0.55f);
    EXPECT_LT(share, 0.8f);
    EXPECT_GT(Seconds(steps), 2.5f);
    EXPECT_LT(Seconds(steps), 6.0f);
}

TEST_F(PitchFeelTest, BallStruckAtFullSpeedReachesTheFarGoal) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    Place(cap, Vector2(0, -15));
    // On the shooter's own x and 2.8 units ahead of its centre, for a head-on strike.
    ClearField(cap, Vector2(0, -12.2f));
    cap->ShotWithDrag(Vector2(0, FullForce()));
    float maxY = -100, topSpeed = 0;
    int steps = 0;
    for (; steps < 3000; ++steps) {
        Step();
        // Tracks the peak, because the ball may be moved or bounce back after reaching the goal
        // and its resting place would not show that it got there.
        maxY = std::max(maxY, ball->Position().y);
        topSpeed = std::max(topSpeed, ball->Velocity().magnitude());
        // Rest is not accepted during the first 16 steps. The index starts at 0, so the time below
        // uses steps + 1.
        if (steps > 15 && AllAtRest()) break;
    }
    std::printf("[feel] ball from a full flick: top speed %.1f, reached y %.2f, rest after %.2f s\n", topSpeed, maxY,
                Seconds(steps + 1));
    EXPECT_GT(maxY, kHalfLength) << "the ball did not reach the far goal";
    EXPECT_LT(Seconds(steps + 1), 7.0f);
}

TEST_F(PitchFeelTest, TypicalShotsRestInTimeAndNothingTunnels) {
    // Shots of every size from the kick-off formation, in eight directions at full and half force.
    const int characters[] = {0, 1, 5};  // medium, small, big
    std::vector<float> restTimes;
    for (int character : characters) {
        for (int dir = 0; dir < 8; ++dir) {
            for (float share : {1.0f, 0.5f}) {
                // A fresh formation for each of the 3 * 8 * 2 = 48 shots. The pair keeps the
                // framework's own SetUp and TearDown balanced, and the cap is looked up afterwards
                // because the old pointers are stale.
                TearDown();
                SetUp();
                BeginTurn(1);
                CapController* cap = Cap(1, 3);
                if (character != 0) {
                    cap->SummonCharacter(character, 1);
                    // Gives the summoned character time to settle in before a new turn is started
                    // for the shot.
                    Frames(45);
                    BeginTurn(1);
                }
                // Eighths of a full turn, shifted by 0.3 radians so that no shot runs exactly
                // along an axis or a diagonal.
                const float a = static_cast<float>(dir) * 0.785398f + 0.3f;
                const Vector2 v = CorvathUtils::RoundVector(Vector2(std::cos(a), std::sin(a)) * FullForce() * share);
                cap->ShotWithDrag(v);
                // Counts from 1, so steps is the number of steps done, and a shot that never rests
                // leaves 3001 for the ASSERT below to catch.
                int steps = 1;
                for (; steps <= 3000; ++steps) {
                    Step();
                    ExpectContained(steps);
                    if (HasFatalFailure()) return;
                    if (steps > 15 && AllAtRest()) break;
                }
                ASSERT_LE(steps, 3000) << "no rest: character " << character << " direction " << dir;
                restTimes.push_back(Seconds(steps));
            }
        }
    }
    std::sort(restTimes.begin(), restTimes.end());
    // With 48 sorted times this is index 24, the upper of the two middle values.
    const float median = restTimes[restTimes.size() / 2];
    std::printf("[feel] %zu shots: rest after %.2f s min, %.2f s median, %.2f s max\n", restTimes.size(),
                restTimes.front(), median, restTimes.back());
    EXPECT_GT(median, 2.5f);
    EXPECT_LT(median, 6.5f);
    EXPECT_LT(restTimes.back(), 10.0f);
}

TEST_F(PitchFeelTest, SameShotTwiceEndsInIdenticalPositions) {
    auto run = [this] {
        BeginTurn(1);
        Cap(1, 0)->ShotWithDrag(Vector2(37, 181));
        RunUntilRest();
        // Positions are stored by value, so the first result outlives the pitch it came from.
        std::vector<Vector2> out;
        for (CapController* cap : AllCaps()) out.push_back(cap->capPhysics->Position());
        out.push_back(ball->Position());
        return out;
    };
    const std::vector<Vector2> first = run();
    TearDown();
    SetUp();
    const std::vector<Vector2> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact float equality on purpose: a tolerance would hide the small drift this test looks
        // for.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
}

}  // namespace
