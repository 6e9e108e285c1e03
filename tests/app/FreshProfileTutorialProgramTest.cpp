// kickvale for a new player with an empty data folder and the embedded services, with the tutorial's
// autoplay: drill, hand-over, scripted first match and menu walkthrough, ending in the menu with exit 0.
// The profile on the service has the tutorial done, and the progress steps 1 to 48 (0 is the state before
// the first) are each reported once, in order.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Preferences.h"
#include "services/webservice/ProfileStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr auto kWholeTutorial = std::chrono::minutes(4);

TEST(FreshProfileTutorialProgramTest, ANewPlayersAutoplayedTutorialEndsInTheMenuWithEveryStepOnce) {
    testing_support::TempFolder data;
    const auto start = std::chrono::steady_clock::now();
    testing_support::ChildProcess program(KICKVALE_GAME_BIN,
                                          {"--headless", "--verbose", "--autoplay", "1", "--set",
                                           "timeScale=2", "--set", "dataFolder=" + data.path()},
                                          {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.WaitForText("SplashDirector: \"2-Tutorial\" is up")) << program.Output();
    ASSERT_TRUE(program.WaitForText("TutorialAutoplay: the drill is over and the menu is up", kWholeTutorial))
        << program.Output();
    ASSERT_TRUE(program.WaitForText("TutorialAutoplay: saves the nickname", kWholeTutorial))
        << program.Output();
    ASSERT_TRUE(program.WaitForText("the walkthrough is over in the menu; the run ends", kWholeTutorial))
        << program.Output();
    const auto exit = program.WaitExit();
    ASSERT_TRUE(exit) << program.Output();
    EXPECT_EQ(*exit, 0) << program.Output();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("the whole tutorial took %.1f s of wall time at time scale 2\n", seconds);

    // The device knows the id the service gave its profile.
    const int32_t id = platform::Preferences(data.path() + "/prefs.db").GetInt("IDPLAYER", 0);
    ASSERT_GT(id, 0);
    auto store = webservice::ProfileStore::Open(data.path() + "/webservice.db");
    ASSERT_TRUE(store.Ok()) << store.Error();
    auto player = store.Value()->LoadPlayer(id);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->profile.value("tutorial_game", -1), 0);
    EXPECT_EQ(player->profile.value("tutorial_menu", -1), 0);
    EXPECT_EQ(player->profile.value("tutorial_menu_phase", -1), 16);

    std::ifstream file(data.path() + "/analytics.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    const std::string events = text.str();
    std::vector<int> steps;
    const std::regex landmark("\"event\":\"ftue_landmark\",\"parameters\":\\{\"step_number\":\"([0-9]+)\"");
    for (auto it = std::sregex_iterator(events.begin(), events.end(), landmark); it != std::sregex_iterator();
         ++it)
        steps.push_back(std::stoi((*it)[1]));
    std::vector<int> expected;
    for (int step = 1; step <= 48; ++step) expected.push_back(step);
    EXPECT_EQ(steps, expected) << events;
}

}  // namespace
