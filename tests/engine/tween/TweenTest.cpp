/*
 * Advances tweens by fixed time steps and compares positions, scales, angles and callback counts
 * with values worked out by hand. A tween is built by a DO function or by Tweens, shaped by
 * chained setters, and then driven by the TweenSystem as frames pass. Tweens put into a sequence
 * run on the sequence's timeline instead of their own. The ease curves are checked directly,
 * without an engine. Many tests choose Ease::Linear so that the expected value is simply the
 * elapsed share of the distance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

// Quarter-second frames keep every time on the timeline exact in binary.
constexpr double kStep = 0.25;

// Adds the TweenSystem on top of the base engine, since that system is what moves tweens when a
// frame runs. Each test gets a new object at the default position and scale.
class TweenTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->AddSystem<engine::TweenSystem>();
        go = GameObject::Create("box");
    }
    float X() const { return go->localPosition().x; }
    GameObject* go = nullptr;
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop walks the enum by number, so it covers the curves only while their values stay
    // consecutive from Linear to InOutBounce.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::EaseEvaluate(ease, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(engine::EaseEvaluate(ease, 1.0f), 1.0f) << "ease " << i;
        // Progress past the end is clamped, so a frame that oversteps the duration still yields
        // the end value.
        EXPECT_EQ(engine::EaseEvaluate(ease, 1.5f), 1.0f) << "ease " << i;
    }
}

TEST(EaseTest, MidpointsFollowTheirCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f}, {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InCubic at 0.5 is 0.5 cubed, also 0.125.
    // The tolerance covers float rounding in the curves.
    for (const auto& c : cases) EXPECT_NEAR(engine::EaseEvaluate(c.ease, c.t), c.expected, 1e-5f);
    // Back and elastic curves overshoot the end before settling.
    EXPECT_GT(engine::EaseEvaluate(Ease::OutBack, 0.7f), 1.0f);
    // InBack is the mirror case: it first pulls back behind the start value before moving forward.
    EXPECT_LT(engine::EaseEvaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(engine::EaseEvaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, OvershootingEaseLandsExactlyOnTheEndValue) {
    engine::DOLocalMove(go, Vector3(0.3f, -7.1f, 0.0f), 0.7f).SetEase(Ease::OutBack);
    engine::DOScale(go, 1.3f, 0.3f).SetEase(Ease::OutElastic);
    // One second passes both durations. The checks below use exact equality, so the last update
    // has to land on the target itself and not on a rounded product of the ease.
    Frames(10, 0.1);
    EXPECT_EQ(go->localPosition(), Vector3(0.3f, -7.1f, 0.0f));
    EXPECT_EQ(go->localScale(), Vector3(1.3f, 1.3f, 1.3f));
}

TEST_F(TweenTest, DelayedTweenStartsFromTheValueReachedWhenItsDelayEnds) {
    // A pop: grow to 1.8, and a shrink that starts only once the growth is done.
    engine::DOScale(go, 1.8f, 0.25f).SetEase(Ease::Linear);
    // The start value is read when the delay runs out at 0.25 s, by which time the growth has
    // reached 1.8. Half way through the shrink the scale is therefore 0.9; a start value read at
    // creation would give 0.5 instead.
    engine::DOScale(go, 0.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(go->localScale().x, 1.8f);
    Frame(kStep);
    EXPECT_FLOAT_EQ(go->localScale().x, 0.9f);
    Frame(kStep);
    EXPECT_EQ(go->localScale().x, 0.0f);
}

TEST_F(TweenTest, SequencePlacesAppendedInsertedTweensAndCallbacksOnItsTimeline) {
    std::vector<std::string> log;
    auto seq = Tweens::Sequence();
    // The timeline is: move from 0 to 1 s, scale from 0.5 to 1.5 s, first callback at 0.25 s.
    // AppendCallback lands at the current end, 1.5 s, because the inserted tween reaches past the
    // move. The interval then stretches the whole to 2 s.
    seq.Append(engine::DOLocalMoveX(go, 10.0f, 1.0f).SetEase(Ease::Linear))
        .Insert(0.5f, engine::DOScale(go, 2.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("quarter@" + std::to_string(engine::Time::time())); })
        .AppendCallback([&] { log.push_back("end-of-tweens@" + std::to_string(engine::Time::time())); })
        .AppendInterval(0.5f)
        .OnComplete([&] { log.push_back("complete@" + std::to_string(engine::Time::time())); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);

    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_EQ(log.size(), 1u);
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_FLOAT_EQ(go->localScale().x, 1.0f);  // the inserted tween has not begun
    // At 1.0 s the move is done and the scale tween is half way through its own second, so it
    // reads 1.5 on the way from 1 to 2.
    Frames(2, kStep);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(go->localScale().x, 1.5f);
    Frames(2, kStep);
    EXPECT_EQ(go->localScale().x, 2.0f);
    ASSERT_EQ(log.size(), 2u);
    // The callback sees the engine time of the frame that reached it. Text comparison works
    // because 1.5 is an exact sum of quarter steps.
    EXPECT_EQ(log[1], "end-of-tweens@" + std::to_string(1.5f));
    // At 1.75 s no tween is left to run, yet the trailing interval keeps the sequence active until
    // 2 s.
    Frame(kStep);
    EXPECT_TRUE(seq.IsActive());
    Frame(kStep);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "complete@" + std::to_string(2.0f));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, JoinStartsWithThePreviousTween) {
    auto seq = Tweens::Sequence();
    // Join takes the start time of the tween appended just before it, so the scale runs from 1 to
    // 2 s beside the Y move and not beside the X move. At 1.5 s both are half way: Y is 2 of 4,
    // and the scale is 1 + 2 * 0.5 = 2.
    seq.Append(engine::DOLocalMoveX(go, 4.0f, 1.0f).SetEase(Ease::Linear))
        .Append(engine::DOLocalMoveY(go, 4.0f, 1.0f).SetEase(Ease::Linear))
        .Join(engine::DOScale(go, 3.0f, 1.0f).SetEase(Ease::Linear));
    Frames(6, kStep);
    EXPECT_FLOAT_EQ(go->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(go->localScale().x, 2.0f);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackAndEndAtTheStart) {
    int steps = 0;
    bool completed = false;
    engine::DOLocalMoveX(go, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { completed = true; });
    // Two loops of one second make eight quarter steps: four out to 10 and four back to 0. The
    // step callback runs at the end of each loop, the completion callback once at the end of both.
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f};
    for (float x : expected) {
        Frame(kStep);
        EXPECT_FLOAT_EQ(X(), x);
    }
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, EndlessRestartingSequenceBeginsEveryCycleFromItsStart) {
    // Loops set before the contents, as a hint animation builds it.
    auto seq = Tweens::Sequence().SetLoops(-1);
    // The move fills the one-second cycle, while the scale goes to 2 and back within it through
    // two half-second loops.
    seq.Append(engine::DOLocalMoveX(go, 8.0f, 1.0f).SetEase(Ease::Linear))
        .Join(engine::DOScale(go, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo));
    Frames(5, kStep);  // 1.25 s: a quarter into the second cycle
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_FLOAT_EQ(go->localScale().x, 1.5f);
    // Thirteen steps in all put the time a quarter into the fourth cycle, so X is again 8 * 0.25 =
    // 2. This shows that the start position is restored on each restart and does not drift.
    Frames(8, kStep);  // 3.25 s
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_TRUE(seq.IsPlaying());
    // A sequence with -1 loops never ends by itself. Kill leaves X where the last frame put it.
    seq.Kill();
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    int completes = 0;
    auto stop = engine::DOLocalMoveX(go, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    auto* other = GameObject::Create("other");
    auto finish = engine::DOScale(other, 5.0f, 1.0f).OnComplete([&] { ++completes; });
    Frame(kStep);
    stop.Kill();
    // Kill(true) applies the end value at once and raises OnComplete, while the plain Kill above
    // does neither. That is why the count below is 1.
    finish.Kill(true);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_EQ(other->localScale(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(completes, 1);
    Frames(4, kStep);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_FALSE(stop.IsActive());
    stop.Kill(true);  // a dead handle is inert
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillByIdAndByTargetReachOnlyTheirTweens) {
    auto* other = GameObject::Create("other");
    engine::DOLocalMoveX(go, 10.0f, 1.0f).SetId("TweenCards");
    engine::DOScale(go, 3.0f, 1.0f);
    engine::DOLocalMoveX(other, 10.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill("TweenCards"), 1);
    // The move with the id is already gone, so only the scale tween is left on this object and the
    // count is 1. The tween on the other object must survive both calls.
    EXPECT_EQ(engine::DOKill(go), 1);
    EXPECT_TRUE(Tweens::IsTweening(other));
    Frame(kStep);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(go->localScale().x, 1.0f);
    EXPECT_GT(other->localPosition().x, 0.0f);
}

TEST_F(TweenTest, CompleteByIdFinishesWithoutInnerCallbacks) {
    int inner = 0;
    bool done = false;
    auto seq = Tweens::Sequence();
    seq.Append(engine::DOLocalMoveY(go, 40.0f, 0.2f)).AppendCallback([&] { ++inner; }).SetId("ChatBubble");
    seq.OnComplete([&] { done = true; });
    // Complete acts at once, with no frame in between: the end values are applied and the
    // sequence's own OnComplete runs, but callbacks placed on its timeline are skipped.
    EXPECT_EQ(Tweens::Complete("ChatBubble"), 1);
    EXPECT_EQ(go->localPosition().y, 40.0f);
    EXPECT_EQ(inner, 0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    auto* other = GameObject::Create("other");
    engine::DOLocalMoveX(go, 10.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so a time scale of zero does not hold it.
    engine::DOLocalMoveX(other, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    bool called = false;
    // The delayed call is not given SetUpdate, yet it fires during the pause, so it counts
    // unscaled time by default.
    engine::Tweens::DelayedCall(0.5f, [&] { called = true; });
    engine::Time::SetTimeScale(0.0f);
    Frames(2, kStep);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(other->localPosition().x, 5.0f);
    EXPECT_TRUE(called);
    engine::Time::SetTimeScale(1.0f);
    // The scaled tween has lost nothing to the pause: its first quarter second begins now and
    // takes it to 2.5.
    Frame(kStep);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(TweenTest, TweensOfADestroyedObjectStopQuietly) {
    auto* doomed = GameObject::Create("doomed", go);
    bool completed = false;
    engine::DOLocalMoveX(doomed, 10.0f, 1.0f).OnComplete([&] { completed = true; });
    auto seq = Tweens::Sequence();
    // The scale on the doomed object fills the first half second and the move of the surviving
    // object the second. The object is destroyed at 0.25 s, in the middle of the first part.
    seq.Append(engine::DOScale(doomed, 2.0f, 0.5f)).Append(engine::DOLocalMoveX(go, 3.0f, 0.5f));
    Frame(kStep);
    GameObject::Destroy(doomed);
    Frames(6, kStep);
    // A tween whose target is gone is dropped without being completed, so its OnComplete must not
    // run.
    EXPECT_FALSE(completed);
    // The sequence carries on with what is left.
    EXPECT_EQ(X(), 3.0f);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOtherTweensGoOn) {
    engine::LogCapture log;
    // This callback throws in the first frame, while the scale tween still needs a second one. The
    // exception has to be caught around the callback, or it would leave the frame and stop the
    // other tween.
    engine::DOLocalMoveX(go, 1.0f, 0.25f).OnComplete([] { throw std::runtime_error("fade action"); });
    engine::DOScale(go, 2.0f, 0.5f).SetEase(Ease::Linear);
    Frames(2, kStep);
    EXPECT_TRUE(log.ContainsError("fade action"));
    EXPECT_EQ(X(), 1.0f);
    EXPECT_EQ(go->localScale().x, 2.0f);
}

TEST_F(TweenTest, PunchSwingsAndReturnsToItsOwnScale) {
    go->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    float peak = 0.0f;
    engine::DOPunchScale(go, Vector3(0.5f, 0.5f, 0.5f), 1.0f, 0, 1.0f).SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) {
        Frame(kStep);
        // The scale is sampled after each frame because the swing is over by the last one. The
        // highest sample is the own scale plus the full punch, 2 + 0.5.
        peak = std::max(peak, go->localScale().x);
    }
    EXPECT_FLOAT_EQ(peak, 2.5f);
    EXPECT_EQ(go->localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(TweenTest, ShakeEndsWhereItStarted) {
    go->SetPosition(Vector3(1.0f, 2.0f, -10.0f));
    engine::DOShakePosition(go, 1.0f, 1.0f, 30, 90.0f, true).SetEase(Ease::OutCirc);
    Frame(kStep);
    EXPECT_NE(go->position(), Vector3(1.0f, 2.0f, -10.0f));
    // Five steps make 1.25 s, past the one-second duration. The position must then equal the start
    // exactly, with no remaining offset.
    Frames(4, kStep);
    EXPECT_EQ(go->position(), Vector3(1.0f, 2.0f, -10.0f));
}

TEST_F(TweenTest, RotationTakesTheShortestWayAndEndsOnTheGivenAngle) {
    go->SetLocalRotation(350.0f);
    // From 350 to 10 the short way is 20 degrees forward, not 340 back. Half way the angle reads
    // 360 without being wrapped to 0, and at the end it is stored as the given 10, not 370.
    engine::DOLocalRotate(go, 10.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2, kStep);
    EXPECT_FLOAT_EQ(go->localRotation(), 360.0f);
    Frames(2, kStep);
    EXPECT_EQ(go->localRotation(), 10.0f);
}

TEST_F(TweenTest, GenericToDrivesAnyValueThroughItsSetter) {
    engine::Color tint = engine::Color::white();
    // Getters and setters capture locals by reference, so these locals must live as long as the
    // tweens run. Both tweens finish within the four frames below.
    Tweens::ToAlpha([&] { return tint; }, [&](engine::Color c) { tint = c; }, 0.0f, 0.5f)
        .SetEase(Ease::Linear);
    float size = 30.0f;
    Tweens::To<float>([&] { return size; }, [&](float v) { size = v; }, 34.0f, 1.0f).SetEase(Ease::InOutQuad);
    Frame(kStep);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    // Only alpha is driven; the other channels keep the values the getter returned.
    EXPECT_EQ(tint.r, 1.0f);
    Frames(3, kStep);
    EXPECT_EQ(tint.a, 0.0f);
    EXPECT_EQ(size, 34.0f);
}

}  // namespace
