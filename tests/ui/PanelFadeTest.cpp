/*
 * Checks the covering fade and the short notice text by moving the test's clock on and reading
 * alpha, position and scale at chosen moments. The fixtures create their panel without a parent
 * and run one frame before a test begins. RunTo takes absolute times and moves elapsed on, so
 * tests that look at several moments keep the start in t0. Exact values are expected at rest,
 * ranges while something is moving.
 */
#include "ui/PanelFade.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "tests/core/PanelFixture.h"
#include "ui/PanelInfoText.h"

namespace panels_test {
namespace {

class PanelFadeTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        fade = PanelFade::Create(nullptr, 50);
        Frame(kFrame);
        elapsed += kFrame;
    }
    float Alpha() const { return fade->panel->alpha(); }
    PanelFade* fade = nullptr;
};

TEST_F(PanelFadeTest, TheCallbackRunsWhileTheScreenIsCovered) {
    // The second pass reuses the same fade with a callback that throws: the exception must not
    // reach the test, and the screen must still be uncovered afterwards.
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing callback" : "callback");
        const double t0 = elapsed;
        int runs = 0;
        float alphaAtRun = -1.0f;
        fade->DoFade(0.2f, [&] {
            ++runs;
            alphaAtRun = Alpha();
            if (failing) throw std::runtime_error("the scene is gone");
        });
        EXPECT_EQ(Alpha(), 0.0f);
        RunTo(t0 + 0.1);
        EXPECT_GT(Alpha(), 0.0f);
        EXPECT_LT(Alpha(), 1.0f);
        EXPECT_EQ(runs, 0);
        // Covering takes 0.2 s, so it is half done at 0.1 and complete, with the callback run, by
        // 0.25; the screen is clear again by 0.5.
        RunTo(t0 + 0.25);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(alphaAtRun, 1.0f);
        RunTo(t0 + 0.3);
        EXPECT_LT(Alpha(), 1.0f) << "fading out again";
        RunTo(t0 + 0.5);
        EXPECT_EQ(Alpha(), 0.0f);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(PanelFadeTest, ForcedFinishCoversAtOnceAndUncovers) {
    fade->ForceFinishFade(0.5f);
    EXPECT_EQ(Alpha(), 1.0f);
    RunTo(elapsed + 0.25);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    // Counts on from the RunTo before: 0.25 + 0.35 = 0.6 s, past the 0.5 s given for uncovering.
    RunTo(elapsed + 0.35);
    EXPECT_EQ(Alpha(), 0.0f);
}

class PanelInfoTextTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        notice = PanelInfoText::Create(nullptr, 60);
        label = notice->labText.get();
        Frame(kFrame);
        elapsed += kFrame;
    }
    engine::Vector3 Pos() const { return label->gameObject()->localPosition(); }
    float Scale() const { return label->gameObject()->localScale().x; }
    PanelInfoText* notice = nullptr;
    engine::UILabel* label = nullptr;
};

TEST_F(PanelInfoTextTest, ANoticePopsRisesAndFadesAwayIn2point4Seconds) {
    EXPECT_EQ(label->alpha(), 0.0f) << "hidden until a notice is shown";
    // A wrong scale is left on the label to show that ShowText puts it back to 1 before the punch
    // starts.
    label->gameObject()->SetLocalScale({3.0f, 3.0f, 1.0f});
    const double t0 = elapsed;
    notice->ShowText("Match search cancelled", {10.0f, 50.0f, 0.0f});
    EXPECT_EQ(label->text(), "Match search cancelled");
    EXPECT_EQ(label->alpha(), 0.0f);
    EXPECT_EQ(Scale(), 1.0f);
    // Equal bounds mean an exact value, different ones a movement under way. The punch is over by
    // 0.5 s, the rise goes 200 up from y 50 to 250, and the label is still opaque at 1.45 s.
    const struct {
        double at;
        float alphaMin, alphaMax, yMin, yMax;
        bool punching;
    } expected[] = {
        {0.1, 1.0f, 1.0f, 50.0f, 50.0f, true},     {0.2, 1.0f, 1.0f, 50.0f, 50.0f, true},
        {0.5, 1.0f, 1.0f, 51.0f, 249.0f, false},   {1.45, 1.0f, 1.0f, 51.0f, 249.0f, false},
        {2.0, 0.01f, 0.99f, 51.0f, 250.0f, false}, {2.45, 0.0f, 0.0f, 250.0f, 250.0f, false},
    };
    for (const auto& e : expected) {
        RunTo(t0 + e.at);
        EXPECT_GE(label->alpha(), e.alphaMin) << "at " << e.at;
        EXPECT_LE(label->alpha(), e.alphaMax) << "at " << e.at;
        EXPECT_GE(Pos().y, e.yMin) << "at " << e.at;
        EXPECT_LE(Pos().y, e.yMax) << "at " << e.at;
        EXPECT_EQ(Scale() != 1.0f, e.punching) << "at " << e.at;
        EXPECT_EQ(Pos().x, 10.0f);
    }
}

TEST_F(PanelInfoTextTest, ANewNoticeReplacesTheOneOnScreen) {
    notice->ShowText("first", {0.0f, 0.0f, 0.0f});
    // At 0.8 s the first notice is in the middle of its rise, so a movement of it left running
    // would show in the y checks below.
    RunTo(elapsed + 0.8);
    const double t0 = elapsed;
    notice->ShowText("second", {0.0f, -100.0f, 0.0f});
    EXPECT_EQ(label->text(), "second");
    EXPECT_EQ(label->alpha(), 0.0f);
    EXPECT_EQ(Pos().y, -100.0f);
    RunTo(t0 + 0.15);
    EXPECT_EQ(Pos().y, -100.0f) << "the first notice no longer moves it";
    EXPECT_EQ(label->alpha(), 1.0f);
    // The time counts again from the second call, and the rise is again 200, from -100 to 100.
    RunTo(t0 + 2.45);
    EXPECT_EQ(Pos().y, 100.0f);
    EXPECT_EQ(label->alpha(), 0.0f);
}

// Another player's words keep their brackets: no colour markup is read from them, and the game's own
// notices read theirs again afterwards.
TEST_F(PanelInfoTextTest, APlainNoticeDrawsItsMarkupAsTyped) {
    notice->ShowPlainText("[FF0000]red[-] alert");
    EXPECT_EQ(label->processedText(), "[FF0000]red[-] alert");
    notice->ShowText("[FF0000]red[-] alert");
    EXPECT_EQ(label->processedText(), "red alert");
}

}  // namespace
}  // namespace panels_test
