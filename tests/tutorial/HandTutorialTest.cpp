// The hint hand's loops on the manual clock: the tap with and without a wait, a drag started again, a hide
// during a tap, the aim-drag's swing and the slide.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/HandTutorial.h"

namespace {

using tutorial_test::TutorialTest;

float Alpha(HandTutorial* hand) {
    return hand->handContainer->alpha();
}

engine::Vector3 At(HandTutorial* hand) {
    return hand->handContainer->gameObject()->localPosition();
}

TEST_F(TutorialTest, TheTapLoopWaitsItsDelayInEveryCycle) {
    struct Case {
        float delay;
    };
    for (Case c : {Case{0.0f}, Case{5.0f}}) {
        SCOPED_TRACE(c.delay);
        HandTutorial* hand = MakeHand();
        const double start = elapsed;
        hand->SetHandClick(c.delay);
        const double cycle = c.delay + 1.4;
        for (int loop = 0; loop < 2; ++loop) {
            // Hidden through the wait, fading in 0.15 s after it, gone again at the cycle's end.
            if (c.delay > 0.0f) {
                RunTo(start + loop * cycle + c.delay - 0.5);
                EXPECT_FLOAT_EQ(Alpha(hand), 0.0f) << "loop " << loop;
            }
            RunTo(start + loop * cycle + c.delay + 0.45);
            EXPECT_GT(Alpha(hand), 0.9f) << "loop " << loop;
            EXPECT_EQ(hand->hand->spriteName(), HandTutorial::kSpriteBase);
            RunTo(start + loop * cycle + c.delay + 0.9);
            EXPECT_EQ(hand->hand->spriteName(), HandTutorial::kSpriteClick);
            RunTo(start + loop * cycle + c.delay + 1.42);
            EXPECT_LT(Alpha(hand), 0.05f) << "loop " << loop;
        }
        EXPECT_TRUE(hand->isClicking());
        hand->KillAllTween();
        EXPECT_FALSE(hand->isClicking());
    }
}

TEST_F(TutorialTest, ASecondDragHintStartsAgainFromItsStartAtAlphaZero) {
    HandTutorial* hand = MakeHand();
    const engine::Vector3 from(160, -65, 0), to(160, -285, 0);
    hand->SetHandDrag(from, to, true);
    EXPECT_TRUE(hand->cardHand->activeSelf());
    Run(1.5);  // half-way along its move
    EXPECT_LT(At(hand).y, from.y - 50.0f);
    EXPECT_GT(Alpha(hand), 0.9f);
    hand->SetHandDrag(from, to, false);
    EXPECT_EQ(At(hand), from);
    EXPECT_FLOAT_EQ(Alpha(hand), 0.0f);
    EXPECT_FALSE(hand->cardHand->activeSelf());
    Run(0.45);
    // The first loop would be near its end point by now; the new one is still fading in at the start.
    EXPECT_EQ(At(hand), from);
    Run(1.5);
    EXPECT_NEAR(At(hand).y, to.y, 1.0f);
    Run(0.6);  // 2.55 s into the new loop: back at the start, hidden
    EXPECT_NEAR(At(hand).y, from.y, 25.0f);
}

TEST_F(TutorialTest, AHideDuringATapLastsUntilTheNextCyclesFadeIn) {
    HandTutorial* hand = MakeHand();
    hand->SetHandClick(0.0f);
    Run(0.5);
    ASSERT_GT(Alpha(hand), 0.9f);
    hand->ForceHide();
    Run(0.05);
    EXPECT_LT(Alpha(hand), 0.1f);
    Run(0.95);  // the next cycle fades in again
    EXPECT_GT(Alpha(hand), 0.5f);
    // Stopped and faded, it stays hidden.
    hand->KillAllTween();
    hand->HideHand();
    Run(2.0);
    EXPECT_FLOAT_EQ(Alpha(hand), 0.0f);
}

TEST_F(TutorialTest, TheAimDragSwingsAHundredEachWayAndTheSlideMovesOnce) {
    HandTutorial* hand = MakeHand();
    const engine::Vector3 from(160, 460, 0), to(160, 260, 0);
    hand->SetHandDragExtraDrag(from, to, nullptr);
    float lowX = 1e9f, highX = -1e9f;
    for (int i = 0; i < 90; ++i) {
        Run(0.05);
        lowX = std::min(lowX, At(hand).x);
        highX = std::max(highX, At(hand).x);
    }
    EXPECT_NEAR(lowX, to.x - HandTutorial::kSwing, 1.0f);
    EXPECT_NEAR(highX, to.x + HandTutorial::kSwing, 1.0f);
    EXPECT_TRUE(hand->isDragging());

    HandTutorial* slide = MakeHand();
    slide->SetHandSlide({50, -300, 0}, {200, -300, 0});
    Run(1.1);
    EXPECT_NEAR(At(slide).x, 200.0f, 1.0f);
    Run(0.32);
    EXPECT_NEAR(At(slide).x, 50.0f, 1.0f);
    EXPECT_TRUE(slide->isSliding());
}

}  // namespace
