/*
 * Steps the engine in frames of 0.1 s and checks the values that tweeners have written to their
 * objects at chosen times. RunTo() advances a clock that belongs to the test, and its targets
 * count from the start of that test, so they have to increase from call to call. Scale tweens
 * cover the play styles and directions, with finished runs counted in a member of the fixture.
 * Alpha and colour tweens cover the static Begin() calls, which fetch the start value from the
 * target, and the behaviour while the game is paused.
 */
#include "engine/ui/UITweener.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::UITweener;

class TweenerTest : public testing_support::EngineTest {
  protected:
    // Frames of 0.1 s until `seconds` have passed since the test began.
    void RunTo(double seconds) {
        // Half a frame of slack absorbs the rounding error of adding 0.1 repeatedly. RunTo(0.5)
        // runs exactly five frames: at 0.4 the sum 0.45 is still below 0.5, at 0.5 it is not.
        while (elapsed + 0.05 < seconds) {
            Frame(0.1);
            elapsed += 0.1;
        }
    }
    engine::TweenScale* MakeScaler(UITweener::Style style, float delay = 0.0f) {
        auto* go = engine::GameObject::Create("Scaled");
        auto* t = go->AddComponent<engine::TweenScale>();
        t->from = {1.0f, 1.0f, 1.0f};
        t->to = {2.0f, 2.0f, 2.0f};
        t->duration = 1.0f;
        t->delay = delay;
        t->style = style;
        // The counter is shared by all tweeners a test makes, so a test with several of them
        // resets it in between.
        t->onFinished = [this] { ++finished; };
        return t;
    }
    static float X(engine::TweenScale* t) { return t->gameObject()->localScale().x; }
    double elapsed = 0.0;
    int finished = 0;
};

TEST_F(TweenerTest, StylesAndDirectionsMoveTheValueAsPlayed) {
    const struct {
        const char* what;
        UITweener::Style style;
        float delay;
        // The scale goes from 1 to 2 in one second. At 1.2 s a loop is 0.2 into its second run and
        // shows 1.2, while ping-pong is 0.2 into the way back and shows 1.8.
        float at[4];  // the value at 0.5, 1.2, 1.6 and 2.5 s
        int finished;
    } cases[] = {
        {"once", UITweener::Style::Once, 0.0f, {1.5f, 2.0f, 2.0f, 2.0f}, 1},
        {"once after a delay", UITweener::Style::Once, 1.0f, {1.0f, 1.2f, 1.6f, 2.0f}, 1},
        {"loop", UITweener::Style::Loop, 0.0f, {1.5f, 1.2f, 1.6f, 1.5f}, 0},
        {"ping-pong", UITweener::Style::PingPong, 0.0f, {1.5f, 1.8f, 1.4f, 1.5f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        finished = 0;
        engine::TweenScale* t = MakeScaler(c.style, c.delay);
        // The clock runs on from case to case, so times are measured from the start of this one.
        const double t0 = elapsed;
        t->PlayForward();
        const double times[] = {0.5, 1.2, 1.6, 2.5};
        for (int i = 0; i < 4; ++i) {
            RunTo(t0 + times[i]);
            EXPECT_NEAR(X(t), c.at[i], 1e-4f) << "at " << times[i];
        }
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(t->enabled(), c.finished == 0) << "a tweener that ran once switches itself off";
        engine::GameObject::Destroy(t->gameObject());
    }
}

TEST_F(TweenerTest, PlayingInReverseRunsBackAndResetGoesToTheStartOfTheDirection) {
    engine::TweenScale* t = MakeScaler(UITweener::Style::Once);
    t->PlayForward();
    RunTo(1.2);
    EXPECT_FLOAT_EQ(X(t), 2.0f);
    t->PlayReverse();
    // Reversing at 1.2 s from the value 2 gives 1.5 half a second later and 1 at 2.2 s. Each
    // direction reports its end, hence two finishes.
    RunTo(1.7);
    EXPECT_NEAR(X(t), 1.5f, 1e-4f);
    RunTo(2.5);
    EXPECT_FLOAT_EQ(X(t), 1.0f);
    EXPECT_EQ(finished, 2);
    t->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(t), 2.0f) << "the start of a reverse run is the end value";
}

TEST_F(TweenerTest, BeginStartsFromTheCurrentValueAndReplacesTheRunningTween) {
    auto* go = engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<engine::UIPanel>();
    engine::TweenAlpha::Begin(go, 1.0f, 0.0f);
    RunTo(0.5);
    EXPECT_NEAR(panel->alpha(), 0.5f, 1e-4f);
    // The new tween takes the current 0.5 as its start and waits until 1.0 s. Half a second later
    // it is halfway to 1: 0.5 + 0.5 * 0.5 = 0.75.
    engine::TweenAlpha* again = engine::TweenAlpha::Begin(go, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(go->GetComponents<engine::TweenAlpha>().size(), 1u);
    EXPECT_NEAR(again->from, 0.5f, 1e-4f);
    RunTo(1.0);
    EXPECT_NEAR(panel->alpha(), 0.5f, 1e-4f) << "waiting for its delay";
    RunTo(1.5);
    EXPECT_NEAR(panel->alpha(), 0.75f, 1e-4f);
    engine::TweenAlpha::Begin(go, 0.0f, 0.2f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.2f) << "no duration: set at once";
}

TEST_F(TweenerTest, RealTimeTweenersRunThroughAPause) {
    for (bool realTime : {true, false}) {
        auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::UISprite>();
        auto* t = engine::TweenColor::Begin(sprite->gameObject(), 1.0f, engine::Color(0, 0, 0, 1));
        t->ignoreTimeScale = realTime;
        engine::Time::SetTimeScale(0.0f);
        // The frames are counted here whatever the time scale is, so the loop ends even though
        // game time stands still.
        RunTo(elapsed + 0.5);
        EXPECT_NEAR(sprite->color().r, realTime ? 0.5f : 1.0f, 1e-4f) << realTime;
        // The time scale is global and must be back at 1 before the next pass; the check above
        // does not end the test on failure, so this line is still reached.
        engine::Time::SetTimeScale(1.0f);
    }
}

}  // namespace
