// The aim assist of the human's flick: the tried directions by cups and frame, the first direction that
// scores, and the flicks that are shot unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "match/GameDirector.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapDirection.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"
#include "tests/bot/BotMatch.h"

namespace {

using bot_test::BotMatch;
using engine::Vector2;

// Flicks the human's cap in a laid-out bot match and watches the cap's simulation twin to learn
// which directions the aim assist tries and when. SetUpFlick builds the position and hooks the
// twin's OnShot, Release starts SimulatePlayerShot as a coroutine, and RunOut gives it five frames
// to finish. The recorder can also fake a goal, by moving the ball twin when a chosen angle is
// tried. The looping tests clear the recorded fields after each Restart, so that tries and
// callbacks of one case are not counted in the next.
struct Try {
    float angle;
    int64_t frame;
};

class AimAssistTest : public BotMatch {
  protected:
    // The human flicks cap 0 from (0, -10) straight away from the goal it attacks.
    void SetUpFlick(int32_t cups) {
        StartBotMatch(cups);
        authority.SendTurnState(testing_support::ScriptedAuthority::FirstTurn(1));
        Layout({{-10, 6}, {10, 6}, {-6, 12}, {6, 12}, {0, 16}}, {{0, -10}, {-8, -4}, {8, -4}, {-10, 2}, {10, 2}},
               {0, 0});
        cap = Cap(1, 0);
        twin = cap->capSimulationCollider.get();
        ASSERT_NE(twin, nullptr);
        twin->OnShot.Add(this, "record", [this] {
            const Vector2 f = twin->shootDirection;
            // The first try is the zero mark: later angles are degrees from it, positive when
            // counter-clockwise.
            if (!first) first = f;
            const float angle = Vector2::SignedAngle(*first, f);
            tries.push_back({angle, engine::Time::frameCount()});
            // Read at shot time, so a test may set scoreAt after SetUpFlick as long as it does so
            // before Release. The tolerance lets the rounded -3.333 match a try at -10/3 degrees.
            if (scoreAt && std::fabs(angle - *scoreAt) < 0.01f) {
                // This direction scores: the ball twin lies inside side 2's goal when the stepping starts.
                SimulationPitch::Instance()->ball()->gameObject()->SetPosition(engine::Vector3(0, 19.8f, 0));
            }
        });
    }
    void Release(Vector2 direction) {
        releaseFrame = engine::Time::frameCount();
        cap->capDirection->StartRoutine(attacker->SimulatePlayerShot(cap, direction, [this](Vector2 v) {
            shot = v;
            ++callbacks;
            callbackFrame = engine::Time::frameCount();
        }));
    }
    void RunOut() {
        for (int i = 0; i < 5; ++i) Frame();
    }
    std::vector<float> Angles() const {
        std::vector<float> out;
        for (const Try& t : tries) out.push_back(t.angle);
        return out;
    }
    std::vector<int64_t> Frames() const {
        std::vector<int64_t> out;
        // Counted from the release, so 0 means the try ran in the same frame as the flick.
        for (const Try& t : tries) out.push_back(t.frame - releaseFrame);
        return out;
    }

    CapController* cap = nullptr;
    CapSimulationCollider* twin = nullptr;
    std::optional<Vector2> first;
    // Angle at which the recorder fakes a goal; while empty, it leaves the ball twin alone.
    std::optional<float> scoreAt;
    std::vector<Try> tries;
    std::optional<Vector2> shot;
    int callbacks = 0;
    int64_t releaseFrame = 0;
    int64_t callbackFrame = 0;
};

void ExpectAngles(const std::vector<float>& got, const std::vector<float>& want) {
    // Stops the helper before the loop could index past the end of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << "try " << i;
}

TEST_F(AimAssistTest, TheTriedDirectionsShrinkWithTheCups) {
    struct Case {
        int32_t cups;
        std::vector<float> angles;
        std::vector<int64_t> frames;
    };
    // The straight try and the first pair share the release frame, then each further pair takes
    // one frame. At 0 cups the pairs lie 5/3 degrees apart: 1.667, 3.333 and 5.
    const Case cases[] = {
        {0, {0, 1.667f, -1.667f, 3.333f, -3.333f, 5.0f, -5.0f}, {0, 0, 0, 1, 1, 2, 2}},
        {1000, {0, 0.75f, -0.75f, 1.5f, -1.5f, 2.25f, -2.25f}, {0, 0, 0, 1, 1, 2, 2}},
        {2000, {0, 0.5f, -0.5f}, {0, 0, 0}},
        {4000, {0, 0.1f, -0.1f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cups);
        Restart();
        first.reset();
        tries.clear();
        shot.reset();
        callbacks = 0;
        SetUpFlick(c.cups);
        const Vector2 v(0, -150);
        Release(v);
        RunOut();
        ExpectAngles(Angles(), c.angles);
        EXPECT_EQ(Frames(), c.frames);
        ASSERT_EQ(callbacks, 1);
        EXPECT_EQ(*shot, v) << "no try scored: the flick goes out unchanged";
        // The answer comes in the frame of the last try: 2 frames after the release at 0 cups, 0
        // at 2000.
        EXPECT_EQ(callbackFrame - releaseFrame, c.frames.back());
        EXPECT_EQ(engine::Physics2D::simulationMode(), engine::SimulationMode2D::FixedUpdate);
        EXPECT_FALSE(IAOfensive::isSimulating);
        // The real cap has not moved.
        EXPECT_EQ(cap->capPhysics->Position(), Vector2(0, -10));
    }
}

TEST_F(AimAssistTest, TheFirstDirectionThatScoresIsShot) {
    SetUpFlick(0);
    scoreAt = -3.333f;
    const Vector2 v(0, -150);
    Release(v);
    RunOut();
    // +1.67, -1.67 and +3.33 miss; -3.33 (clockwise) scores on the second pair, and the search ends.
    ExpectAngles(Angles(), {0, 1.667f, -1.667f, 3.333f, -3.333f});
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(callbackFrame - releaseFrame, 1);
    // The exact angle, not the rounded one. Turning (0, -150) by -10/3 degrees gives about (-8.72,
    // -149.75), with the length kept.
    const float a = -10.0f / 3.0f * engine::Mathf::Deg2Rad;
    EXPECT_NEAR(shot->x, -150 * -std::sin(a), 1e-3f);
    EXPECT_NEAR(shot->y, -150 * std::cos(a), 1e-3f);
}

TEST_F(AimAssistTest, AFlickThatScoresAlreadyOrFollowsAGoalIsShotUnchangedInTheReleaseFrame) {
    for (bool afterGoal : {false, true}) {
        SCOPED_TRACE(afterGoal ? "first turn after a goal" : "scores already");
        Restart();
        first.reset();
        tries.clear();
        callbacks = 0;
        SetUpFlick(0);
        scoreAt = 0.0f;
        director->nextFirstTurnAfterGoal = afterGoal;
        const Vector2 v(0, -150);
        Release(v);
        // Checked without running a frame: the callback must come from inside Release.
        ASSERT_EQ(callbacks, 1);
        EXPECT_EQ(callbackFrame, releaseFrame);
        EXPECT_EQ(*shot, v);
        // After a goal nothing is simulated at all; otherwise the straight try runs, scores and
        // ends the search.
        EXPECT_EQ(tries.size(), afterGoal ? 0u : 1u);
    }
}

}  // namespace
