// kickvale as a program when something a player gave or left is wrong: a wrong setting on the command line
// or in the environment stops the start with exit 2 and a message naming it; a missing or corrupt settings
// file, a corrupt store of the game's own web service and a data folder another game holds each say so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::ChildProcess;

// Waits for a program that ends by itself and reads all it wrote; its exit status.
std::optional<int> Finish(ChildProcess& program) {
    program.WaitForLine([](const std::string&) { return false; });  // to the end of its output
    return program.WaitExit();
}

TEST(StartupErrorsTest, AWrongSettingOnTheCommandLineOrInTheEnvironmentStopsWithExitTwo) {
    testing_support::TempFolder data;
    const std::vector<std::string> game{"--headless", "--frames", "1", "--set", "dataFolder=" + data.path()};
    struct Case {
        const char* program;
        std::vector<std::string> args;
        std::vector<std::string> environment;
        const char* message;
    };
    const Case cases[] = {
        {KICKVALE_GAME_BIN,
         {"--set", "screenWidth=abc"},
         {},
         "kickvale: --set screenWidth=abc: 'screenWidth' takes a whole number, not 'abc'"},
        {KICKVALE_GAME_BIN,
         {"--set", "timeScale=-1"},
         {},
         "kickvale: --set timeScale=-1: 'timeScale' must be above 0, not '-1'"},
        {KICKVALE_GAME_BIN,
         {"--set", "screenWidht=540"},
         {},
         "kickvale: --set screenWidht=540: unknown setting 'screenWidht' (given '540')"},
        {KICKVALE_GAME_BIN,
         {},
         {"KICKVALE_TIMESCALE=fast"},
         "kickvale: KICKVALE_TIMESCALE: 'timeScale' takes a number, not 'fast'"},
        {KICKVALE_REALTIME_BIN,
         {"--port", "0", "--set", "realtime.clockScale=0"},
         {},
         "kickvale-realtime: --set realtime.clockScale=0: 'realtime.clockScale' must be above 0, not '0'"},
        {KICKVALE_WEBSERVICE_BIN,
         {"--port", "0", "--db", ":memory:", "--set", "webservice.maxWorkers=many"},
         {},
         "kickvale-webservice: --set webservice.maxWorkers=many: 'webservice.maxWorkers' takes a whole "
         "number, "
         "not 'many'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args =
            std::string(c.program) == KICKVALE_GAME_BIN ? game : std::vector<std::string>{};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ChildProcess program(c.program, args, c.environment);
        ASSERT_TRUE(program.started());
        EXPECT_EQ(Finish(program), 2) << program.Output();
        EXPECT_NE(program.Output().find(c.message), std::string::npos) << program.Output();
    }
}

// The shipped file's defaults hold when the named settings file is missing or corrupt: the screenshot is
// the phone's upright window.
TEST(StartupErrorsTest, AMissingOrCorruptSettingsFileSaysWhichAndKeepsTheShippedDefaults) {
    testing_support::TempFolder data;
    const std::string missing = data.path() + "/none.json";
    const std::string corrupt = data.path() + "/settings.json";
    std::ofstream(corrupt) << "{\"screenWidth\": 720,";
    for (const std::string& file : {missing, corrupt}) {
        SCOPED_TRACE(file);
        const std::string picture = data.path() + "/shot.png";
        ChildProcess program(KICKVALE_GAME_BIN,
                             {"--headless", "--frames", "2", "--screenshot", picture, "--settings", file,
                              "--set", "dataFolder=" + data.path() + "/game"});
        ASSERT_TRUE(program.started());
        EXPECT_EQ(Finish(program), 0) << program.Output();
        const std::string expected =
            file == missing ? "there is no settings file at '" + missing + "'; using the shipped defaults"
                            : "'" + corrupt +
                                  "' is corrupt (not valid JSON at line 1, column 21); using the "
                                  "shipped defaults";
        EXPECT_NE(program.Output().find(expected), std::string::npos) << program.Output();
        // The PNG header's width and height (big-endian, bytes 16 to 23).
        std::ifstream png(picture, std::ios::binary);
        unsigned char header[24] = {};
        ASSERT_TRUE(png.read(reinterpret_cast<char*>(header), sizeof header)) << program.Output();
        auto word = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        EXPECT_EQ(word(16), 540);
        EXPECT_EQ(word(20), 960);
    }
}

// A new player's game starts in the drill; that it gets there shows the fresh store serves it.
TEST(StartupErrorsTest, ACorruptStoreOfTheGamesOwnServiceIsMovedAsideAndTheDrillComesUp) {
    testing_support::TempFolder data;
    const std::string store = data.path() + "/webservice.db";
    std::ofstream(store) << std::string(2048, '#');
    ChildProcess program(KICKVALE_GAME_BIN,
                         {"--headless", "--verbose", "--set", "dataFolder=" + data.path()});
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.WaitForText("SplashDirector: \"2-Tutorial\" is up")) << program.Output();
    EXPECT_NE(program.Output().find("the store '" + store +
                                    "' is corrupt (store: file is not a database); moved it to '" + store +
                                    ".corrupt' and started a fresh one"),
              std::string::npos)
        << program.Output();
    EXPECT_TRUE(std::filesystem::exists(store + ".corrupt"));
    EXPECT_EQ(program.Stop(), 0) << program.Output();
}

TEST(StartupErrorsTest, ASecondGameOnTheSameDataFolderRefusesToStart) {
    testing_support::TempFolder data;
    const std::vector<std::string> args{"--headless", "--verbose", "--set", "dataFolder=" + data.path()};
    // A game holds its folder from before its local services start to its end.
    const std::string holding = "kickvale: the local room service serves on";
    ChildProcess first(KICKVALE_GAME_BIN, args);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.WaitForText(holding)) << first.Output();

    ChildProcess second(KICKVALE_GAME_BIN, args);
    ASSERT_TRUE(second.started());
    EXPECT_EQ(Finish(second), 1) << second.Output();
    EXPECT_NE(
        second.Output().find("kickvale: the data folder " + data.path() +
                             " is in use by another game (process " + std::to_string(first.pid()) + ")"),
        std::string::npos)
        << second.Output();
    // However the first ends (here killed, as a crash would end it), the folder is free again.
    first.Kill();
    ChildProcess third(KICKVALE_GAME_BIN, args);
    ASSERT_TRUE(third.started());
    EXPECT_TRUE(third.WaitForText(holding)) << third.Output();
}

}  // namespace
