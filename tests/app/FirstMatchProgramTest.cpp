// kickvale as a new player past the drill (one match played, one win): the first match found by Play is
// the scripted one, played on the device with no room service running, and the autoplay goes through its
// phases, misses each shot on goal once on purpose, scores at the retries and reaches the won result screen
// and its report; a practice match of the same player is a bot match that runs to its end and its report.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Json.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::ChildProcess;
constexpr auto kWait = std::chrono::seconds(240);

// The drill played by its autoplay: the player is past it, with one match and one win. The walkthrough
// then presses Play for the first match in the same process; the process is stopped there, before that
// match is played, so the next start finds the first match still ahead and the walkthrough back at Play.
void PlayDrill(const std::string& folder) {
    ChildProcess drill(KICKVALE_GAME_BIN, {"--headless", "--verbose", "--autoplay", "2", "--set",
                                           "timeScale=3", "--set", "dataFolder=" + folder});
    ASSERT_TRUE(drill.started());
    ASSERT_TRUE(drill.WaitForText("TutorialAutoplay: the drill is over and the menu is up", kWait))
        << drill.Output();
    EXPECT_EQ(drill.Stop(), 0) << drill.Output();
}

TEST(FirstMatchProgramTest, ANewPlayersFirstMatchIsScriptedOfflineAndPracticeIsABotMatchToItsReport) {
    testing_support::TempFolder data;
    const std::string first = data.path() + "/first";
    const std::string practice = data.path() + "/practice";
    PlayDrill(first);
    if (HasFatalFailure()) return;
    std::filesystem::copy(first, practice, std::filesystem::copy_options::recursive);
    std::filesystem::remove(practice + "/kickvale.lock");

    // No room service runs: the version record names a loopback port where nothing listens.
    const std::string firstReport = data.path() + "/first.json";
    ChildProcess match(KICKVALE_GAME_BIN,
                       {"--headless", "--verbose", "--play", "--autoplay", "1", "--match-report", firstReport,
                        "--set", "timeScale=4", "--set", "dataFolder=" + first, "--set",
                        "webservice.urlPhoton=127.0.0.1", "--set", "webservice.portPhoton=1"});
    ASSERT_TRUE(match.started());
    // A run that presses Play leaves the walkthrough for a later start: only its own press looks for the
    // match, and the scripted match is played on the device without a room.
    ASSERT_TRUE(match.WaitForText(", resumed at phase 0", kWait)) << match.Output();
    ASSERT_TRUE(match.WaitForText("the scripted first match is played on the device, without a room", kWait))
        << match.Output();
    for (const char* phase : {"1", "2", "3", "4", "5", "6"}) {
        ASSERT_TRUE(
            match.WaitForText(std::string("TutorialMatchDirector: phase ") + phase + " starts", kWait))
            << phase << "\n"
            << match.Output();
    }
    ASSERT_TRUE(match.WaitForText("TutorialAutoplay: shoots wide on purpose", kWait)) << match.Output();
    ASSERT_TRUE(match.WaitForText("TutorialMatchDirector: phase 7 starts", kWait)) << match.Output();
    ASSERT_TRUE(match.WaitForText("TutorialMatchDirector: phase 6 starts", kWait)) << "the retry\n"
                                                                                   << match.Output();
    // The retried shot scores; the second shot misses once too, then the match is won.
    for (const char* phase : {"8", "15", "14", "16"}) {
        ASSERT_TRUE(
            match.WaitForText(std::string("TutorialMatchDirector: phase ") + phase + " starts", kWait))
            << phase << "\n"
            << match.Output();
    }
    // The report is written as the match ends, just before the result screen shows.
    ASSERT_TRUE(match.WaitForText("match report written", kWait)) << match.Output();
    ASSERT_TRUE(match.WaitForText("GameDirector: the result screen is up", kWait)) << match.Output();
    EXPECT_EQ(match.Stop(), 0) << match.Output();
    {
        std::ifstream in(firstReport);
        std::stringstream text;
        text << in.rdbuf();
        const auto parsed = platform::ParseJson(text.str());
        ASSERT_TRUE(parsed) << text.str();
        EXPECT_EQ(parsed.Value().value("p1Goals", -1), 2) << text.str();
        EXPECT_EQ(parsed.Value().value("p2Goals", -1), 0) << text.str();
    }
    const std::string output = match.Output();
    EXPECT_NE(output.find("TutorialAutoplay: carries card 0 onto cap 2"), std::string::npos) << output;
    EXPECT_NE(output.find("TutorialAutoplay: carries card 1 onto cap 1"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("reconnecting to rejoin"), std::string::npos) << output;
    EXPECT_EQ(output.find("kickvale-realtime"), std::string::npos) << output;
    EXPECT_EQ(output.find("PanelMenuTutorial: the hint of hotspot"), std::string::npos) << output;

    const std::string report = data.path() + "/practice.json";
    ChildProcess bot(KICKVALE_GAME_BIN, {"--headless", "--verbose", "--scene", "Practice", "--autoplay", "2",
                                         "--match-report", report, "--exit-after-match", "--set",
                                         "timeScale=8", "--set", "dataFolder=" + practice});
    ASSERT_TRUE(bot.started());
    ASSERT_TRUE(bot.WaitForText("the match starts against the bot", kWait)) << bot.Output();
    const auto status = bot.WaitExit(kWait);
    ASSERT_TRUE(status.has_value()) << bot.Output();
    EXPECT_EQ(*status, 0) << bot.Output();
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    const auto parsed = platform::ParseJson(text.str());
    ASSERT_TRUE(parsed) << text.str();
    EXPECT_EQ(bot.Output().find("TutorialMatchDirector: phase"), std::string::npos) << bot.Output();
}

}  // namespace
