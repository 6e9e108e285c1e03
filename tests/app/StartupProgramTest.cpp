// kickvale as a program: a headless run against its embedded services, from the first scene to the drill of a
// new player.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Numbers.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

// The progress values the loading routine logged, in order.
std::vector<int> ProgressValues(const std::string& output) {
    std::vector<int> values;
    std::istringstream lines(output);
    const std::string marker = "SplashDirector: progress ";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        const std::string rest = line.substr(at + marker.size());
        if (auto n = platform::ParseInteger(rest.substr(0, rest.find(' '))))
            values.push_back(static_cast<int>(*n));
    }
    return values;
}

TEST(StartupProgramTest, AHeadlessRunOfANewPlayerReachesTheDrillAndSaysHowLongItTook) {
    testing_support::TempFolder data;
    for (int run = 0; run < 2; ++run) {  // a first start, then one with everything kept
        // Runs until the menu is up, however long the loading takes on a busy machine, then quits as a
        // closed window does.
        testing_support::ChildProcess program(
            KICKVALE_GAME_BIN, {"--headless", "--verbose", "--set", "dataFolder=" + data.path()});
        ASSERT_TRUE(program.started());
        // A new player starts in the drill, and stays a new player until the drill is played.
        ASSERT_TRUE(program.WaitForText("SplashDirector: \"2-Tutorial\" is up")) << program.Output();
        EXPECT_EQ(program.Stop(), 0) << program.Output();
        // Whatever it wrote while quitting.
        program.WaitForLine([](const std::string&) { return false; }, std::chrono::seconds(10));
        const std::string output = program.Output();
        EXPECT_EQ(ProgressValues(output),
                  (std::vector<int>{0, 10, 20, 30, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100}))
            << output;
        EXPECT_NE(output.find("kickvale: \"2-Tutorial\" loaded "), std::string::npos) << output;
        EXPECT_EQ(output.find("tutorial scene"), std::string::npos) << output;
        EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
        // Nothing this build needs is missing, and the headless run says the drill is up.
        EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
        EXPECT_EQ(output.find("kickvale: this build runs without "), std::string::npos) << output;
        EXPECT_NE(output.find("kickvale: the first-run drill is up (headless, frame "), std::string::npos)
            << output;
    }
}

}  // namespace
