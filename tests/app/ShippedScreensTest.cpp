// Every screen the game ships, drawn by the game itself: headless runs with a screenshot (so every frame is
// drawn) through the first scene, the loading screen and the menu to each menu tab and panel (--open), a
// whole practice match of the demo player to its end and the result screen, and the developers' scenes.
// None may draw a sprite its atlas lacks ("UI sprite '...' is missing"), and every run ends by itself.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "menu/CommandLineOpen.h"
#include "platform/Json.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::ChildProcess;
using Clock = std::chrono::steady_clock;

// Runs started together on a machine shared with a full suite; the short practice match at time scale 8
// takes about half a minute, and a few minutes beside everything else.
constexpr auto kRunsWait = std::chrono::seconds(280);
// How long a screen that stays up is drawn before its run is stopped.
constexpr auto kDrawnAWhile = std::chrono::seconds(3);
// Runs at once: each draws with the software renderer.
constexpr size_t kAtOnce = 4;

struct GameRun {
    std::string name;
    std::vector<std::string> args;
    // A run that does not end by itself is stopped a little after this line.
    std::string stopAfter;
};

// An "--open" name for each entry of the list, with a number where it takes one.
std::string OpenName(const std::string& listed) {
    if (listed == "card:N") return "card:5";
    if (listed == "chest:N") return "chest:1";
    if (listed == "claim:N") return "claim:0";
    if (listed == "newstadium:N") return "newstadium:2";
    return listed;
}

TEST(ShippedScreensTest, EveryScreenDrawsWithoutAMissingSprite) {
    testing_support::TempFolder folder;
    std::vector<GameRun> runs;
    for (const auto& screen : CommandLineOpen::Screens()) {
        const std::string name = OpenName(screen.name);
        runs.push_back({"open " + name, {"--open", name}, ""});
    }
    // The match, from the versus screen to the result screen, drawn a while. A short one: the local web
    // service hands out game data of 6 normal and 2 extended turns (a data version of its own, so the game
    // loads it instead of its built-in tables).
    std::ifstream shipped(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
    std::stringstream text;
    text << shipped.rdbuf();
    auto data = platform::ParseJson(text.str());
    ASSERT_TRUE(data);
    data.Value()["gameplayStat"]["gameTurns"] = 6;
    data.Value()["gameplayStat"]["extendedTurns"] = 2;
    const std::string shortMatch = folder.path() + "/Info.json";
    std::ofstream(shortMatch) << platform::DumpJson(data.Value());
    runs.push_back({"practice",
                    {"--scene", "Practice", "--autoplay", "2", "--set", "timeScale=8", "--set",
                     "webservice.gameData=" + shortMatch, "--set", "webservice.versionData=900"},
                    "GameDirector: the result screen is up"});
    runs.push_back({"TestPitch", {"--scene", "TestPitch", "--frames", "90"}, ""});
    runs.push_back({"TestModels", {"--scene", "TestModels", "--frames", "90"}, ""});

    struct Running {
        const GameRun* run;
        std::unique_ptr<ChildProcess> program;
        std::string output;
        int status = -1;
        bool ended = false;
        std::optional<Clock::time_point> stopAt;
    };
    std::vector<Running> done;
    std::vector<Running> running;
    size_t next = 0;
    const auto deadline = Clock::now() + kRunsWait * 2;
    while ((next < runs.size() || !running.empty()) && Clock::now() < deadline) {
        while (next < runs.size() && running.size() < kAtOnce) {
            const GameRun& run = runs[next];
            const std::string tag = std::to_string(next++);
            std::vector<std::string> args{"--headless",   "--verbose",
                                          "--screenshot", folder.path() + "/" + tag + ".png",
                                          "--set",        "dataFolder=" + folder.path() + "/" + tag,
                                          "--set",        "demoProfile=true"};
            args.insert(args.end(), run.args.begin(), run.args.end());
            running.push_back(
                {&run,
                 std::make_unique<ChildProcess>(
                     KICKVALE_GAME_BIN, args,
                     std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}),
                 {},
                 -1,
                 false,
                 std::nullopt});
        }
        for (Running& r : running) {
            // Reads what it wrote (a program whose output nobody reads stops once its pipe is full).
            r.program->WaitForLine([](const std::string&) { return false; }, std::chrono::milliseconds(50));
            const std::string& stopAfter = r.run->stopAfter;
            if (!r.stopAt && !stopAfter.empty() && r.program->Output().find(stopAfter) != std::string::npos)
                r.stopAt = Clock::now() + kDrawnAWhile;
            if (r.stopAt && Clock::now() > *r.stopAt) {
                r.status = r.program->Stop();
                r.ended = true;
            } else if (auto status = r.program->WaitExit(std::chrono::milliseconds(0))) {
                r.program->WaitForLine([](const std::string&) { return false; },
                                       std::chrono::milliseconds(200));
                r.status = *status;
                r.ended = true;
            }
        }
        for (auto it = running.begin(); it != running.end();) {
            if (!it->ended) {
                ++it;
                continue;
            }
            it->output = it->program->Output();
            done.push_back(std::move(*it));
            it = running.erase(it);
        }
    }
    for (Running& r : running) {
        r.output = r.program->Output();
        r.status = r.program->Stop();
        done.push_back(std::move(r));
    }
    ASSERT_EQ(done.size(), runs.size());
    for (const Running& r : done) {
        SCOPED_TRACE(r.run->name);
        EXPECT_TRUE(r.ended) << "still running after the wait\n" << r.output;
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("is missing"), std::string::npos) << r.output;
    }
    auto output = [&](const std::string& name) {
        for (const Running& r : done)
            if (r.run->name == name) return r.output;
        return std::string();
    };
    EXPECT_NE(output("practice").find("NetworkDirector: the final score"), std::string::npos)
        << output("practice");
    EXPECT_NE(output("open deck").find("kickvale --open: screenshot written"), std::string::npos)
        << output("open deck");
}

}  // namespace
