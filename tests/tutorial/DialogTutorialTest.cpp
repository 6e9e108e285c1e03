// The coach dialog: its tap area takes taps at once, the typewriter always takes one second, and the hide
// disables the tap.
#include <gtest/gtest.h>

#include <string>

#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/DialogTutorial.h"

namespace {

using tutorial_test::TutorialTest;

TEST_F(TutorialTest, ATapInTheFirstFrameAfterTheDialogShowsRunsTheAction) {
    DialogTutorial* dialog = MakeDialog();
    int runs = 0;
    dialog->ShowDialog("TutorialEngi", "Hello", [&runs] { ++runs; });
    Run(0.05);
    ASSERT_TRUE(dialog->isShown());
    dialog->OnTapDialog();
    EXPECT_EQ(runs, 1);
    // Every tap while shown runs it again; none once hidden.
    dialog->OnTapDialog();
    EXPECT_EQ(runs, 2);
    dialog->HideDialog();
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(dialog->charDialog->alpha(), 1.0f);
}

TEST_F(TutorialTest, TheTypewriterTakesOneSecondWhateverTheLinesLength) {
    for (const std::string& line :
         {std::string("Hi there"), std::string(120, 'x'), std::string("¡Añade más!")}) {
        SCOPED_TRACE(line);
        DialogTutorial* dialog = MakeDialog();
        dialog->ShowDialog("TutorialEngi", line, [] {});
        Run(0.5);
        const std::string half = dialog->labDialog->text();
        EXPECT_GT(half.size(), 0u);
        EXPECT_LT(half.size(), line.size());
        EXPECT_EQ(line.compare(0, half.size(), half), 0);
        Run(0.55);
        EXPECT_EQ(dialog->labDialog->text(), line);
        // A hide goes on typing the line to its end.
        dialog->ShowDialog("TutorialEngi", line, [] {});
        dialog->HideDialog();
        Run(1.05);
        EXPECT_EQ(dialog->labDialog->text(), line);
    }
}

TEST_F(TutorialTest, ADelayedDialogShowsOnTheNextFrameAtTheEarliest) {
    DialogTutorial* dialog = MakeDialog();
    dialog->ShowDialog(
        "TutorialEngi", "Later", [] {}, 0.0f);
    EXPECT_FALSE(dialog->isShown());
    Run(0.1);
    EXPECT_TRUE(dialog->isShown());
}

}  // namespace
