// The bar of turns and the stage the match screen shows: the share of turns played in each stage and the
// one-stage-at-a-time rule.
#include <gtest/gtest.h>

#include "match/TurnsBar.h"

namespace match_test {
namespace {

using Stage = Structs::ExtendedState;

TEST(TurnsBarTest, TheBarAndTheStageFollowTheStageTable) {
    struct Case {
        const char* name;
        Stage shown;
        Stage director;
        int32_t remain;
        Stage stage;
        float bar;
        const char* label;  // nullptr: the label is left alone
    };
    // 20 game turns, 4 extended turns, elixir 3 and 5 in the two extended stages.
    const Case cases[] = {
        {"first turn of the match", Stage::Normal, Stage::Normal, 19, Stage::Normal, 0.0f, nullptr},
        {"last normal turn", Stage::Normal, Stage::Normal, 0, Stage::Normal, 1.0f, nullptr},
        {"half way", Stage::Normal, Stage::Normal, 10, Stage::Normal, 9.0f / 19.0f, nullptr},
        {"into the first extension", Stage::Normal, Stage::Extended1, 4, Stage::Extended1, 0.0f, "+3"},
        {"in the first extension", Stage::Extended1, Stage::Extended1, 1, Stage::Extended1, 0.75f, nullptr},
        {"into the second extension", Stage::Extended1, Stage::Extended2, 4, Stage::Extended2, 1.0f, "+5"},
        {"a jump over the first extension", Stage::Normal, Stage::Extended2, 4, Stage::Normal, 15.0f / 19.0f,
         nullptr},
        {"the second extension stays full", Stage::Extended2, Stage::Extended2, 3, Stage::Extended2, 1.0f,
         nullptr},
        {"a director behind the screen", Stage::Extended1, Stage::Normal, 2, Stage::Extended1, 0.5f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TurnsBar::Result r = TurnsBar::Step(c.shown, c.director, {20, 4, c.remain, 3, 5});
        EXPECT_EQ(r.stage, c.stage);
        EXPECT_FLOAT_EQ(r.bar, c.bar);
        if (c.label) {
            ASSERT_TRUE(r.elixirLabel.has_value());
            EXPECT_EQ(*r.elixirLabel, c.label);
        } else {
            EXPECT_FALSE(r.elixirLabel.has_value());
        }
    }
}

}  // namespace
}  // namespace match_test
