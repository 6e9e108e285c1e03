// kickvale as a new player's program with the drill's autoplay: the start reaches the drill, and the
// autoplay, acting only through pointer events on what the hints show, plays it phase by phase with the one
// miss its seed asks for, to the end: the drill's save is written and the menu comes up, and the next start
// of the same player goes to the menu.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(TutorialDrillProgramTest, ANewPlayersAutoplayedDrillGoesThroughEveryPhaseWithOneMissToTheMenu) {
    testing_support::TempFolder data;
    testing_support::ChildProcess program(
        KICKVALE_GAME_BIN, {"--headless", "--verbose", "--autoplay", "1", "--set", "timeScale=2", "--set",
                            "dataFolder=" + data.path()});
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.WaitForText("SplashDirector: \"2-Tutorial\" is up")) << program.Output();
    ASSERT_TRUE(program.WaitForText("TutorialAutoplay: taps the coach dialog")) << program.Output();
    ASSERT_TRUE(program.WaitForText("TutorialAutoplay: flicks wide on purpose")) << program.Output();
    // Each phase's routine in the script's order; the card is dragged onto the cap twice, the rival's shot
    // is met with the defence slide.
    for (const char* phase : {"1", "2", "3", "4", "5", "6", "8"}) {
        ASSERT_TRUE(program.WaitForText(std::string("a routine of phase ") + phase + " starts"))
            << phase << "\n"
            << program.Output();
    }
    ASSERT_TRUE(program.WaitForText("kickvale: \"1-Menu\" loaded")) << program.Output();
    ASSERT_TRUE(program.WaitForText("TutorialAutoplay: the drill is over and the menu is up"))
        << program.Output();
    EXPECT_EQ(program.Stop(), 0) << program.Output();
    const std::string output = program.Output();
    EXPECT_EQ(output.find("tutorial scene is not available"), std::string::npos) << output;
    EXPECT_EQ(output.find("wide on purpose", output.find("wide on purpose") + 1), std::string::npos)
        << output;
    EXPECT_NE(output.find("TutorialAutoplay: drags the card"), std::string::npos) << output;
    EXPECT_NE(output.find("TutorialAutoplay: slides"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    // The drill's save holds: the same player starts in the menu next time.
    testing_support::ChildProcess again(KICKVALE_GAME_BIN,
                                        {"--headless", "--verbose", "--set", "dataFolder=" + data.path()});
    ASSERT_TRUE(again.started());
    ASSERT_TRUE(again.WaitForText("SplashDirector: \"1-Menu\" is up")) << again.Output();
    EXPECT_EQ(again.Stop(), 0) << again.Output();
    EXPECT_EQ(again.Output().find("2-Tutorial\" is up"), std::string::npos) << again.Output();
}

}  // namespace
