// Repositioning outside the physics: legs through target points, events, exact placement, and the
// collider off during the move and on again on the frame after the placement.
#include <gtest/gtest.h>

#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapReposition.h"
#include "pitch/ElementsCap.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The counters are fed by listeners that capture the fixture. GoogleTest builds a new fixture for
// each test, so both start at zero every time.
class CapRepositionTest : public testing_support::TestPitch {
  protected:
    int starts = 0;
    int finishes = 0;
};

// The move has two legs of 1 s each. The start event comes once per leg and the finish event once
// for the whole move, hence 2 starts against 1 finish at the end.
TEST_F(CapRepositionTest, TwoLegMoveRaisesItsEventsPlacesExactlyAndRestoresTheColliderAFrameLater) {
    CapController* cap = Cap(1, 1);
    CapReposition* move = cap->capPhysics->capReposition;
    ASSERT_NE(move, nullptr);
    ASSERT_TRUE(move->isRepositioned);
    cap->capEvents->OnStartReposition.Add(this, "count", [this] { ++starts; });
    cap->capEvents->OnFinishReposition.Add(this, "count", [this] { ++finishes; });
    const Vector2 a(-3.3f, -7.7f), b(2.123457f, -1.987654f);
    // The 33 is the rotation the cap must have at the end, 1.0 is the time of each leg rather than
    // of the whole path, and 0.0 is the delay.
    move->Reposition(cap, std::vector<Vector2>{a, b}, 33.0f, 1.0f, 0.0f, true, true);
    EXPECT_FALSE(move->isRepositioned);

    const float dt = engine::Time::fixedDeltaTime();
    int frame = 0;
    bool reachedA = false;
    // The limit of 500 frames keeps a move that never ends from hanging the test. The checks run
    // after Step, so they also cover the frame on which isRepositioning() turns false.
    while (move->isRepositioning() && frame < 500) {
        Step();
        ++frame;
        EXPECT_FALSE(cap->capPhysics->ColliderEnabled()) << "frame " << frame;
        EXPECT_FALSE(move->isRepositioned);
        const Vector3 p = cap->gameObject()->position();
        // Half a step either side of 1 s picks out the frame at the end of the first leg without
        // comparing floats for equality. With a step of 0.02, frame 50 matches, while 49 and 51
        // are 0.02 off and fall outside the 0.01 window.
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
    // The two flags differ for one frame: isRepositioning() falls as soon as the legs end, while
    // isRepositioned rises a step later together with the collider. Code that needs the cap ready
    // for physics has to wait for isRepositioned.
    EXPECT_FALSE(move->isRepositioned);
    Step();
    EXPECT_TRUE(cap->capPhysics->ColliderEnabled());
    EXPECT_TRUE(move->isRepositioned);
    EXPECT_EQ(cap->gameObject()->position(), Vector3(b.x, b.y, 0));
}

// The ball does not travel through points as a cap does. Its scale goes to zero, and it is placed
// at the target once the hidden time is over: 0.5 s of move time plus 0.3 s gives the 0.8 s
// expected below.
TEST_F(CapRepositionTest, BallVanishesForTheMoveTimeAndShowsUpAtItsTarget) {
    CapReposition* move = ball->capReposition;
    ASSERT_NE(move, nullptr);
    ball->Position(Vector2(1, 1));
    move->Reposition(ball, Vector2(-4, 6), 0.0f, 0.5f, 0.0f);
    Step();
    EXPECT_FALSE(ball->ColliderEnabled());
    EXPECT_EQ(ball->gameObject()->localScale().x, 0.0f);
    // Counting starts at one because the Step above already used a frame of the move.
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

// With no distance to cover the scale must stay as it was, yet the collider still goes off and on,
// so callers waiting on isRepositioned see the same sequence as after a real move.
TEST_F(CapRepositionTest, BallAlreadyAtItsTargetDoesNotBlinkButStillSwitchesItsCollider) {
    CapReposition* move = ball->capReposition;
    ball->Position(Vector2(2, 3));
    const float scale = ball->gameObject()->localScale().x;
    move->Reposition(ball, Vector2(2, 3), 0.0f, 0.5f, 0.0f);
    Step();
    EXPECT_FALSE(ball->ColliderEnabled());
    EXPECT_EQ(ball->gameObject()->localScale().x, scale);
    // The loop leaves on the first step at which the flag is back and allows four at most.
    for (int i = 0; i < 4 && !move->isRepositioned; ++i) Step();
    EXPECT_TRUE(move->isRepositioned);
    EXPECT_TRUE(ball->ColliderEnabled());
}

// A refused call must leave isRepositioned true and the collider on. Otherwise anything waiting
// for the end of the move would wait for one that never began.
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

namespace {

class CapRestartTest : public CapRepositionTest {
  protected:
    // A missing animator reads as not running, so the EXPECT_TRUE half-way along the leg is what
    // shows that there is one. The elements and character pointers are followed unchecked and must
    // be set.
    bool Running(CapController* cap) const {
        CharacterAnimator* animator = cap->elements->character->characterAnimator;
        return animator && animator->GetBool("isRun");
    }
};

TEST_F(CapRestartTest, CapWalksBackAfterASecondAndOneSecondLegResettingItsAim) {
    CapController* cap = Cap(1, 2);
    CapReposition* move = cap->capPhysics->capReposition;
    Place(cap, Vector2(0, -5));
    cap->capDirection->elementSelectedToShot = true;
    // A sideways aim is set first so that the reset to (0, 1) can be told from a value that was
    // there all along.
    cap->capDirection->lastRot = Vector2(1, 0);
    int starts = 0;
    cap->capEvents->OnStartReposition.Add(this, "count", [&] { ++starts; });
    cap->Restart(Vector2(6, -9));
    EXPECT_FALSE(move->isRepositioned);
    // The aim input is set up again at once: the model faces its side's forward direction.
    EXPECT_EQ(cap->capDirection->lastRot, Vector2(0, 1));

    const float dt = engine::Time::fixedDeltaTime();
    int frame = 0;
    // The argument is a time counted from the restart, not a duration: runFor(1.5f) after
    // runFor(0.9f) steps for 0.6 s more. Taking off half a step stops rounding from adding an
    // extra frame.
    auto runFor = [&](float seconds) {
        while (static_cast<float>(frame) * dt < seconds - dt / 2) {
            Step();
            ++frame;
        }
    };
    runFor(0.9f);  // the wait before the move
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Vector2(cap->gameObject()->position()), Vector2(0, -5));
    EXPECT_TRUE(cap->capPhysics->ColliderEnabled());
    runFor(1.5f);  // half-way along the leg
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Running(cap));
    EXPECT_FALSE(cap->capPhysics->ColliderEnabled());
    // At 1.5 s the 1 s wait is over and half of the 1 s leg is done. Half-way from (0, -5) to (6,
    // -9) is (3, -7), and the tolerances allow for a few frames of shift.
    EXPECT_NEAR(cap->gameObject()->position().x, 3.0f, 0.35f);
    EXPECT_NEAR(cap->gameObject()->position().y, -7.0f, 0.25f);
    for (int i = 0; i < 60 && !move->isRepositioned; ++i) Step();
    EXPECT_TRUE(move->isRepositioned);
    EXPECT_EQ(cap->gameObject()->position(), Vector3(6, -9, 0));
    EXPECT_EQ(cap->gameObject()->localRotation(), 0.0f);
    EXPECT_FALSE(Running(cap));
    EXPECT_TRUE(cap->capPhysics->ColliderEnabled());
}

// Squared, the 1e-6 offset is 1e-12 and counts as equal, while 1e-3 gives 1e-6 and starts a move.
// Floats near -6 lie about 4.8e-7 apart, so the smaller offset is not lost in the addition.
TEST_F(CapRestartTest, CapAlreadyAtItsPositionIsNotMoved) {
    struct Case {
        const char* what;
        Vector2 offset;
        bool moves;
    };
    // Positions count as equal below a squared distance of 1e-10.
    const Case cases[] = {
        {"exactly there", Vector2(0, 0), false},
        {"1e-6 off", Vector2(1e-6f, 0), false},
        {"1e-3 off", Vector2(1e-3f, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapController* cap = Cap(2, 1);
        CapReposition* move = cap->capPhysics->capReposition;
        const Vector2 target(-6, 9);
        Place(cap, target + c.offset);
        int starts = 0;
        cap->capEvents->OnStartReposition.Add(this, "count", [&] { ++starts; });
        cap->capPhysics->Restart(target, 0.0f);
        // The flag is read before any Step, because Restart itself has to clear it when a move is
        // due.
        EXPECT_EQ(move->isRepositioned, !c.moves);
        for (int i = 0; i < 120; ++i) Step();
        EXPECT_EQ(starts, c.moves ? 1 : 0);
        EXPECT_TRUE(move->isRepositioned);
        // The listener refers to this pass's own counter, and the next case uses the same cap, so
        // it has to be removed before the counter goes out of scope.
        cap->capEvents->OnStartReposition.Remove(this, "count");
    }
}

// Restart is given the move time alone; the centre is its built-in target. The flag must drop at
// once, before the first Step hides the ball.
TEST_F(CapRestartTest, BallRestartVanishesAndShowsUpAtTheCentre) {
    CapReposition* move = ball->capReposition;
    ball->Position(Vector2(3, -7));
    ball->Restart(0.5f);
    EXPECT_FALSE(move->isRepositioned);
    Step();
    EXPECT_FALSE(ball->ColliderEnabled());
    EXPECT_EQ(ball->gameObject()->localScale().x, 0.0f);
    int frames = 1;
    while (move->isRepositioning() && frames < 200) {
        Step();
        ++frames;
    }
    // No delay: hidden for the move time and 0.3 s more.
    EXPECT_NEAR(static_cast<float>(frames) * engine::Time::fixedDeltaTime(), 0.8f, 0.05f);
    EXPECT_EQ(ball->gameObject()->position(), Vector3(0, 0, 0));
    Step();
    Step();
    EXPECT_TRUE(move->isRepositioned);
    EXPECT_TRUE(ball->ColliderEnabled());
}

TEST_F(CapRestartTest, BallOutsideThePitchFrameIsSentToTheCentre) {
    struct Case {
        Vector2 at;
        bool sent;
    };
    // The limits themselves count as outside, and they are not symmetrical in y: 25 at the top but
    // -24 at the bottom. Each limit is paired with a point 0.01 inside it that must leave the ball
    // alone.
    const Case cases[] = {
        {{16, 0}, true}, {{15.99f, 0}, false}, {{-16, 0}, true}, {{-15.99f, 0}, false},
        {{0, 25}, true}, {{0, 24.99f}, false}, {{0, -24}, true}, {{0, -23.99f}, false},
    };
    CapReposition* move = ball->capReposition;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        ball->Position(c.at);
        ball->CheckBallInside();
        EXPECT_EQ(move->isRepositioned, !c.sent);
        // For a ball that was not sent the flag is already true and no step is run. The assertion
        // after the loop ends the test if a move is still going, since it would spill over into
        // the next case.
        for (int i = 0; i < 40 && !move->isRepositioned; ++i) Step();
        ASSERT_TRUE(move->isRepositioned);
        EXPECT_EQ(Vector2(ball->gameObject()->position()), c.sent ? Vector2(0, 0) : c.at);
    }
}

}  // namespace
