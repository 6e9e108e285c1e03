// The turn time bar over a match on one device, on the manual clock: when it enters, fills and drains,
// that it never enters in the first match, and that a shot sends it out with its label restored.
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "match/TurnTimeBar.h"
#include "tests/match/HudFixture.h"

namespace match_test {
namespace {

// A frame of 1/32 s, exact in binary.
constexpr double kDt = 1.0 / 32.0;

// The expected delay is the time left minus the countdown minus 1.15 s, and never below zero. With
// 20 s left and a countdown of 5 it is 13.85; with 6.15 it is exactly 0; with 3 the difference
// would be -3.15 and is held at 0.
TEST(TurnTimeBarEntryTest, TheBarEntersWhenTheCountdownAndTheFillAreLeft) {
    struct Case {
        double left;
        float countdown;
        float delay;
    };
    const Case cases[] = {{20.0, 5.0f, 13.85f}, {26.0, 5.0f, 19.85f}, {7.0, 5.0f, 0.85f},
                          {6.15, 5.0f, 0.0f},   {3.0, 5.0f, 0.0f},    {20.0, 3.0f, 15.85f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_NEAR(TurnTimeBar::EntryDelay(c.left, c.countdown), c.delay, 1e-5);
    }
}

class TurnTimeBarTest : public HudTest {
  protected:
    TurnTimeBar* Bar() const { return hud->playerTimeBar.get(); }
    float Value() const { return Bar()->bar->value(); }
    std::string Label() const { return Bar()->turnLabel->text(); }
    float ScaleY() const { return Bar()->gameObject()->localScale().y; }
    // Frames until the condition holds; the seconds it took.
    double Until(const std::function<bool()>& done, double limit = 30.0) {
        // The condition is tested before each frame, so one that already holds gives 0 and other
        // results are whole multiples of 1/32 s. Reaching the limit raises no failure; a condition
        // that is never true therefore serves as a plain wait.
        double t = 0.0;
        while (!done() && t < limit) {
            Frame(kDt);
            t += kDt;
        }
        return t;
    }
};

TEST_F(TurnTimeBarTest, WithTwentySecondsLeftTheBarEntersFillsAndDrainsToTheLastFifteenHundredths) {
    StartMatch();
    Bar()->time = 5.0f;
    authority.SendTurnState(TurnOf(1, 1, Structs::ExtendedState::Normal, 19, 20.0));
    ASSERT_TRUE(Bar()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ScaleY(), 0.0f);
    const double entry = Until([this] { return CountSound("Game_TiempoFinal") == 1; });
    // 13.85 s is 443.2 frames, so the entry can only be seen on a whole frame near it, hence the
    // tolerance of one frame.
    EXPECT_NEAR(entry, 13.85, kDt);
    EXPECT_FLOAT_EQ(Value(), 0.0f);
    const double full = Until([this] { return Value() >= 1.0f; });
    EXPECT_NEAR(full, 0.65, kDt);
    Frame(kDt);
    EXPECT_EQ(Label(), "5");
    const double drained = Until([this] { return Value() <= 0.0f; });
    // The 0.65 s of fill, a 0.35 s hold and the 5 s countdown make 6 s. Two waits were added up,
    // each rounded to whole frames, so two frames are allowed.
    EXPECT_NEAR(full + drained, 0.65 + 0.35 + 5.0, 2 * kDt);
    EXPECT_EQ(Label(), "0");
    // 20 - 13.85 - 6 leaves 0.15 s of the turn when the bar is empty.
    EXPECT_NEAR(director->currentTurnTime, 0.15, 2 * kDt);
    EXPECT_FLOAT_EQ(ScaleY(), 1.0f);
}

TEST_F(TurnTimeBarTest, WithLessThanTheCountdownAndAMarginLeftTheBarEntersAtOnce) {
    StartMatch();
    Bar()->time = 5.0f;
    // 6 - 5 - 1.15 is below zero, so the delay is 0 and the sound is expected before a single
    // frame has run.
    authority.SendTurnState(TurnOf(1, 1, Structs::ExtendedState::Normal, 19, 6.0));
    EXPECT_EQ(CountSound("Game_TiempoFinal"), 1);
}

TEST_F(TurnTimeBarTest, TheBarNeverEntersInTheFirstMatch) {
    profile->stats_matchs_wins = 1;
    StartMatch();
    authority.SendTurnState(TurnOf(1, 1, Structs::ExtendedState::Normal, 19, 20.0));
    // 21 s outlast the whole 20 s turn, well past the 13.85 s at which the bar would otherwise
    // enter.
    Until([] { return false; }, 21.0);
    EXPECT_EQ(CountSound("Game_TiempoFinal"), 0);
    EXPECT_FLOAT_EQ(ScaleY(), 0.0f);
}

TEST_F(TurnTimeBarTest, AShotSendsTheBarOutAtOnceWithItsLabelBack) {
    struct Case {
        const char* name;
        double after;  // seconds after the entry
    };
    // 0.3 s lies within the 0.65 s fill. 2.5 s is past the fill and the hold, which end at 1 s, so
    // about 3.5 s of the drain remain.
    for (const Case& c : {Case{"during the fill", 0.3}, Case{"during the drain", 2.5}}) {
        SCOPED_TRACE(c.name);
        StartMatch();
        Bar()->time = 5.0f;
        Bar()->turnLabel->text("");
        authority.SendTurnState(TurnOf(1, 1, Structs::ExtendedState::Normal, 19, 8.0));
        Until([this] { return CountSound("Game_TiempoFinal") >= 1; });
        Until([] { return false; }, c.after);
        // Kept from just before the shot: a fill or drain still running during the following
        // second would move the bar away from it.
        const float value = Value();
        director->DoShot(false);
        EXPECT_EQ(Label(), "");
        EXPECT_EQ(CountSound("Game_TiempoFinal_Stop"), 2) << "the shot sends both bars out";
        EXPECT_FALSE(Bar()->moving());
        Until([] { return false; }, 1.0);
        EXPECT_FLOAT_EQ(ScaleY(), 0.0f);
        EXPECT_FLOAT_EQ(Value(), value) << "nothing runs once it is out";
        Restart();
    }
}

}  // namespace
}  // namespace match_test
