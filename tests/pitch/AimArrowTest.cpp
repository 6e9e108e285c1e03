// The aim arrow: segments and base alpha at the force thresholds, the full-force burst, the follow speed
// of the opponent's aim, and the Exhausted cap's look.
#include <gtest/gtest.h>

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/ElementsCap.h"
#include "tests/pitch/PitchInputFixture.h"

namespace pitch_test {
namespace {

using engine::Vector2;

class AimArrowTest : public PitchInputTest {
  protected:
    void Show(CapController* cap, float fraction) {
        // Resetting first makes each case start from a cleared arrow instead of the force and
        // direction of the case before. The force is passed as a share of MaxForce(), so the cases
        // do not depend on its actual value.
        arrow->DoReset();
        arrow->DoUpdateArrow(cap, cap->gameObject()->position(), fraction * MaxForce(), Vector2(0.0f, 1.0f));
    }
};

TEST_F(AimArrowTest, SegmentsAndBaseAlphaFollowTheForceFraction) {
    struct Case {
        float fraction;
        int segments;
        float baseAlpha;
        bool burst;
    };
    // Lit segments are the whole tenths of the force: 0.49 lights 4 and 0.5 lights 5. Base alpha
    // is fraction x 1.8 + 0.1, held at 1: 0.49 gives 0.982, and 0.5 reaches exactly 1. The pairs
    // sit on both sides of each threshold, and only the full force bursts.
    const Case cases[] = {
        {0.0999f, 0, 0.27982f, false}, {0.1f, 1, 0.28f, false}, {0.49f, 4, 0.982f, false},
        {0.5f, 5, 1.0f, false},        {0.99f, 9, 1.0f, false}, {1.0f, 10, 1.0f, true},
    };
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        Show(cap, c.fraction);
        EXPECT_TRUE(arrow->isActive());
        EXPECT_EQ(arrow->LitSegments(), c.segments);
        // The tolerance has to stay well below 0.00018, the gap between the alphas of the first
        // two cases, or they could not be told apart.
        EXPECT_NEAR(arrow->baseSprite->color.a, c.baseAlpha, 1e-5f);
        EXPECT_EQ(arrow->isFullShot(), c.burst);
        EXPECT_EQ(arrow->fxFullShot->isPlaying(), c.burst);
    }
    EXPECT_NEAR(0.0999f * 1.8f + 0.1f, 0.28f, 0.001f);
}

TEST_F(AimArrowTest, BeforeTheFirstMatchEveryAimIsFollowedFast) {
    BeginTurn(2);
    // Switching the arrow off and on after BeginTurn makes it become active with side 2 in turn.
    // No MakeProfile call comes first here, and the own-aim factor is expected even for the
    // opponent.
    arrow->gameObject()->SetActive(false);
    arrow->gameObject()->SetActive(true);
    EXPECT_EQ(arrow->factorLerp(), ArrowCap::kFactorLerpOwn);
}

TEST_F(AimArrowTest, BurstStopsAsSoonAsTheForceDropsBelowFull) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    Show(cap, 1.0f);
    ASSERT_TRUE(arrow->fxFullShot->isPlaying());
    // There is no DoReset in between, so the running burst has to be stopped by the lower force
    // itself. At 0.95 the arrow still lights 9 segments.
    arrow->DoUpdateArrow(cap, cap->gameObject()->position(), 0.95f * MaxForce(), Vector2(0.0f, 1.0f));
    Frame();
    EXPECT_FALSE(arrow->isFullShot());
    EXPECT_FALSE(arrow->fxFullShot->isPlaying());
    EXPECT_EQ(arrow->LitSegments(), 9);
    // A force of zero hides the arrow and unbinds it.
    arrow->DoUpdateArrow(cap, cap->gameObject()->position(), 0.0f, Vector2(0.0f, 1.0f));
    EXPECT_FALSE(arrow->isActive());
    EXPECT_EQ(arrow->capController(), nullptr);
    EXPECT_EQ(arrow->LitSegments(), 0);
}

TEST_F(AimArrowTest, OpponentsAimIsFollowedMoreSlowly) {
    MakeProfile(3, 1);
    BeginTurn(1);
    arrow->gameObject()->SetActive(false);
    arrow->gameObject()->SetActive(true);
    EXPECT_EQ(arrow->factorLerp(), ArrowCap::kFactorLerpOwn);
    BeginTurn(2);
    arrow->gameObject()->SetActive(false);
    arrow->gameObject()->SetActive(true);
    EXPECT_EQ(arrow->factorLerp(), ArrowCap::kFactorLerpOpponent);

    // The drawn direction moves a fraction frame time x 15 toward a new aim.
    CapController* cap = Cap(2, 0);
    arrow->DoUpdateArrow(cap, cap->gameObject()->position(), 0.5f * MaxForce(), Vector2(0.0f, 1.0f));
    // The first update left the drawn direction at (0, 1); this one only sets a new goal. One
    // frame of 0.02 s x 15 covers 0.3 of the way, giving (0.3, 0.7), which is not brought back to
    // unit length.
    arrow->DoUpdateArrow(cap, cap->gameObject()->position(), 0.5f * MaxForce(), Vector2(1.0f, 0.0f));
    Frame(0.02);
    EXPECT_NEAR(arrow->currentDir().x, 0.3f, 1e-4f);
    EXPECT_NEAR(arrow->currentDir().y, 0.7f, 1e-4f);
}

TEST_F(AimArrowTest, ExhaustedCapShowsGreySegmentsAndNoBurst) {
    BeginTurn(1);
    CapController* cap = Cap(1, 2);
    cap->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Exhausted, 5);
    Show(cap, 1.0f);
    EXPECT_EQ(arrow->LitSegments(), 10);
    EXPECT_FLOAT_EQ(arrow->listSprites[0]->color.r, 0.5f);
    // The full-force flag and the particles are separate: the Exhausted cap still reports a full
    // shot, but the effect must stay off.
    EXPECT_TRUE(arrow->isFullShot());
    EXPECT_FALSE(arrow->fxFullShot->isPlaying());
}

TEST_F(AimArrowTest, TheTutorialsArrowDrawsUntilTheFirstWin) {
    engine::GameObject* tutorialObject = engine::GameObject::Create("Tutorial");
    auto* tutorial = tutorialObject->AddComponent<TutorialGameDirector>();
    ArrowCap* tutorialArrow = ArrowCap::Create();
    tutorial->arrowCap = tutorialArrow;
    // Both arrows exist in each pass, so the number of wins alone decides which one is bound to
    // the cap. The other must stay unbound, otherwise two arrows would follow one drag.
    for (int32_t wins : {0, 1}) {
        SCOPED_TRACE(wins);
        MakeProfile(1, wins);
        BeginTurn(1);
        CapController* cap = Cap(1, 0);
        Aim(cap, Middle(), Middle() - Vector2(0.0f, 120.0f), false);
        ArrowCap* expected = wins == 0 ? tutorialArrow : arrow;
        ArrowCap* other = wins == 0 ? arrow : tutorialArrow;
        EXPECT_EQ(expected->capController(), cap);
        EXPECT_EQ(other->capController(), nullptr);
        // The drag is still held after Aim, so cancelling it is what hides the arrow.
        cap->capDirection->CancelDragDirection();
        EXPECT_FALSE(expected->isActive());
        engine::GameObject::Destroy(gm->gameObject());
        Frame();
    }
}

TEST_F(AimArrowTest, ArrowOutlivesTheCapItServes) {
    BeginTurn(1);
    engine::GameObject* extra = engine::GameObject::Create("ExtraCap");
    auto* doomed = extra->AddComponent<CapController>();
    arrow->DoUpdateArrow(doomed, engine::Vector3(), 0.5f * MaxForce(), Vector2(0.0f, 1.0f));
    ASSERT_TRUE(arrow->isActive());
    engine::GameObject::Destroy(extra);
    Frame();
    EXPECT_EQ(arrow->capController(), nullptr);
    // This frame runs the arrow with its cap already gone. Losing the cap clears the pointer but
    // does not hide the arrow: the 5 segments of the half force stay lit.
    Frame();
    EXPECT_EQ(arrow->LitSegments(), 5);
}

TEST_F(AimArrowTest, ArrowPointsTheWayTheCapWillGo) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    // Pulling to the right sends the cap left: the arrow turns +90 degrees.
    Aim(cap, Middle(), Middle() + Vector2(120.0f, 0.0f), false);
    EXPECT_NEAR(arrow->gameObject()->rotation(), 90.0f, 1e-3f);
    // Both positions are cut to two dimensions, so a difference in depth between arrow and cap
    // does not count.
    EXPECT_EQ(Vector2(arrow->gameObject()->position()), Vector2(cap->gameObject()->position()));
}

}  // namespace
}  // namespace pitch_test
