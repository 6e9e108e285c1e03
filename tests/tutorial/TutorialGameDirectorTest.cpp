// The drill director's rules: the aim correction windows, the goal push, the phase dispatch and the
// progress steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/TutorialGameDirector.h"

namespace {

using tutorial_test::TutorialTest;
using Phase = Structs::TutorialGamePhase;
using Window = TutorialGameDirector::AimWindow;

// Builds a shot of strength 10 with y negated, so -90 points along +y: Shot(-90) is (0, 10). The
// windows are tested in these negative degrees.
engine::Vector2 Shot(float a) {
    const float rad = a * engine::Mathf::Deg2Rad;
    return {10.0f * std::cos(rad), -10.0f * std::sin(rad)};
}

// Undoes Shot by flipping the sign back, so (0, 10) reads -90 again.
float Angle(engine::Vector2 v) {
    return -std::atan2(v.y, v.x) / engine::Mathf::Deg2Rad;
}

TEST(TutorialAimTest, TheWindowsCorrectOnlyTheirRangesAndKeepTheirEdges) {
    // Window A pulls a shot to -86.5 or -93.5 and window B to -84 or -96, on whichever side of -90
    // it already is. The limits themselves, such as -81 and -99 for A, stay untouched, as does a
    // shot at exactly -90.
    struct Case {
        float a;
        Window window;
        float expected;
    } cases[] = {
        {-90.0f, Window::A, -90.0f}, {-85.0f, Window::A, -86.5f},   {-85.0f, Window::B, -85.0f},
        {-82.0f, Window::A, -86.5f}, {-82.0f, Window::B, -84.0f},   {-81.0f, Window::A, -81.0f},
        {-86.5f, Window::A, -86.5f}, {-95.0f, Window::A, -93.5f},   {-99.0f, Window::A, -99.0f},
        {-98.0f, Window::B, -96.0f}, {-101.0f, Window::B, -101.0f}, {-79.0f, Window::B, -79.0f},
        {-60.0f, Window::A, -60.0f}, {-120.0f, Window::B, -120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << (c.window == Window::A ? " A" : " B"));
        const engine::Vector2 out = TutorialGameDirector::CorrectAim(Shot(c.a), c.window);
        EXPECT_NEAR(Angle(out), c.expected, 1e-3f);
        EXPECT_NEAR(out.magnitude(), 10.0f, 1e-4f);  // the force is unchanged
    }
}

TEST(TutorialGoalPushTest, CapsNearerThanFortyArePushedFartherOnesPulledOneOnThePointStays) {
    const engine::Vector2 p(0.0f, 18.0f);
    EXPECT_EQ(TutorialGameDirector::GoalPush(p + engine::Vector2(40.0f, 0.0f), p, 2.0f), engine::Vector2());
    const engine::Vector2 far = TutorialGameDirector::GoalPush(p + engine::Vector2(0.0f, -50.0f), p, 2.0f);
    EXPECT_NEAR(far.y, 2.0f * 900.0f, 1e-2f);  // (1600 - 2500) * (0, -1): towards the point
    EXPECT_NEAR(far.x, 0.0f, 1e-4f);
    const engine::Vector2 near = TutorialGameDirector::GoalPush(p + engine::Vector2(3.0f, -4.0f), p, 1.0f);
    // The cap is 5 away, so the push is 1600 - 25 = 1575 along (0.6, -0.8), away from the point:
    // 945 in x.
    EXPECT_NEAR(near.x, (1600.0f - 25.0f) * 0.6f, 1e-2f);
    const engine::Vector2 on = TutorialGameDirector::GoalPush(p, p, 1.0f);
    EXPECT_EQ(on, engine::Vector2());
    // A zero offset has no direction to normalize, so the result must not turn into NaN.
    EXPECT_TRUE(std::isfinite(on.x) && std::isfinite(on.y));
}

TEST_F(TutorialTest, NextPhaseFromSixRunsEightAndFromEightStartsNothing) {
    auto* director = engine::GameObject::Create("Director")->AddComponent<TutorialGameDirector>();
    Run(0.05);
    director->tutorialPhase = Phase::ShowAbilityInfo;
    // Routines already started in the first frame are left out by comparing with this count.
    const int before = director->routinesStarted();
    director->NextPhase();
    EXPECT_EQ(director->tutorialPhase, Phase::ShowAbilityInfoSummonChip);
    EXPECT_EQ(director->routinesStarted(), before + 1);
    director->NextPhase();
    EXPECT_EQ(director->tutorialPhase, Phase::LastPhase);
    // The last phase is entered, but the count stays where phase eight left it.
    EXPECT_EQ(director->routinesStarted(), before + 1);
}

}  // namespace
