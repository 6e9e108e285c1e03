// kickvale with the tutorial's autoplay for a player whom the scripted first match has left at the
// walkthrough's phase 2, with the free chest it won in the first slot: the autoplay follows the hotspots
// through chest, deck, card upgrade and nickname. Runs killed at phases 4, 8 and 14 resume at their
// checkpoints 3, 7 and 15, and the last one finishes the walkthrough in the menu and ends with exit 0,
// with the whole profile on the service and the last progress step reported once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "services/webservice/ProfileStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HangGuard.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;

constexpr auto kWait = std::chrono::seconds(150);

std::unique_ptr<ChildProcess> Game(const std::string& folder) {
    return std::make_unique<ChildProcess>(
        KICKVALE_GAME_BIN,
        std::vector<std::string>{"--headless", "--verbose", "--autoplay", "2", "--set", "timeScale=2",
                                 "--set", "dataFolder=" + folder},
        std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(MenuWalkthroughProgramTest, RunsKilledAtFourEightAndFourteenResumeAtTheirCheckpointsAndFinish) {
    testing_support::TempFolder folder;
    const std::string device = folder.path() + "/device";
    int64_t id = 0;
    std::filesystem::create_directories(device);
    {
        ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", device + "/webservice.db"});
        auto line = web.WaitForText("kickvale-webservice: serving on", testing_support::kHangGuard);
        ASSERT_TRUE(line) << web.Output();
        id = testing_support::SeedPlayer(testing_support::PortOf(*line), {{"guid", "GUIDWALK0001"},
                                                                          {"nickname", "player"},
                                                                          {"tutorial_game", "0"},
                                                                          {"tutorial_menu", "1"},
                                                                          {"tutorial_menu_phase", "2"},
                                                                          {"stats_total_matches", "2"},
                                                                          {"stats_matchs_wins", "2"},
                                                                          {"chest_slot0_state", "1"},
                                                                          {"chest_slot0_type", "0"},
                                                                          {"chest_slot0_arena", "0"}});
        ASSERT_GT(id, 0);
        web.Stop();
    }
    ASSERT_TRUE(testing_support::DeviceOf(device, id));

    struct Leg {
        const char* resumed;
        const char* killAt;
    };
    const Leg legs[] = {{"stored phase 2, resumed at phase 3", "the hint of hotspot 1"},
                        {"resumed at phase 3", "taps the walkthrough's coach dialog"},
                        {"resumed at phase 7", "the hint of hotspot 12"}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.killAt);
        auto game = Game(device);
        ASSERT_TRUE(game->WaitForText(leg.resumed, kWait)) << game->Output();
        ASSERT_TRUE(game->WaitForText(leg.killAt, kWait)) << game->Output();
        game->Kill();
    }
    auto last = Game(device);
    ASSERT_TRUE(last->WaitForText("resumed at phase 15", kWait)) << last->Output();
    ASSERT_TRUE(last->WaitForText("TutorialAutoplay: saves the nickname", kWait)) << last->Output();
    ASSERT_TRUE(last->WaitForText("the walkthrough is over in the menu; the run ends", kWait))
        << last->Output();
    EXPECT_EQ(last->Stop(), 0) << last->Output();
    EXPECT_EQ(last->Output().find("[error]"), std::string::npos) << last->Output();

    // The service holds the finished walkthrough and the chosen name.
    auto store = webservice::ProfileStore::Open(device + "/webservice.db");
    ASSERT_TRUE(store.Ok()) << store.Error();
    auto player = store.Value()->LoadPlayer(id);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->profile.value("tutorial_menu", -1), 0);
    EXPECT_EQ(player->profile.value("tutorial_menu_phase", -1), 16);
    EXPECT_EQ(player->profile.value("nickname", std::string()), "Autoplayer");
    std::ifstream file(device + "/analytics.jsonl");
    std::stringstream events;
    events << file.rdbuf();
    EXPECT_EQ(Count(events.str(), "\"step_number\":\"48\""), 1) << events.str();
}

}  // namespace
