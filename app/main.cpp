// kickvale: the game. With a display it opens a window; with --headless it runs the same loop without
// drawing, for tests, scripted runs and servers.
#include <signal.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "core/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISystem.h"
#include "engine/window/EngineModules.h"
#include "engine/window/WindowSystem.h"
#include "leagues/InstallLeagueHooks.h"
#include "match/CommandLinePlay.h"
#include "match/GameSceneTemplate.h"
#include "match/InstallMatchHooks.h"
#include "match/MatchDevOptions.h"
#include "match/PanelGameTemplate.h"
#include "match/PanelGameoverTemplate.h"
#include "pitch/TestPitchScene.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/Paths.h"
#include "rewards/InstallRewardsHooks.h"
#include "services/realtime/RealtimeServer.h"
#include "services/webservice/EmbeddedServer.h"
#include "shop/InstallShopHooks.h"
#include "social/InstallSocialHooks.h"
#include "tutorial/InstallTutorialHooks.h"
#include "tutorial/TutorialAutoplay.h"
#include "tutorial/TutorialScene.h"
#include "ui/InstallUiHooks.h"
#include "ui/MenuScene.h"
#include "ui/TestModelsScene.h"

namespace {

volatile std::sig_atomic_t quitSignalled = 0;

// SIGTERM and SIGINT quit as a closed window does, so the components' quit steps run and nothing is lost
// (headless runs have no window to pass them on).
class QuitOnSignal final : public engine::EngineSystem {
  public:
    explicit QuitOnSignal(engine::Engine& engine) : engine_(engine) {
        struct sigaction action {};
        action.sa_handler = [](int) { quitSignalled = 1; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }
    void Input() override {
        if (quitSignalled) engine_.Quit();
    }

  private:
    engine::Engine& engine_;
};

constexpr const char* kPracticeStart = "Practice";

const char* kHelp =
    "usage: kickvale [options]\n"
    "  --headless            run without a window\n"
    "  --frames N            exit after N frames (0: run until quit)\n"
    "  --screenshot FILE     write a PNG of frame N (--frames N; else the first frame), headless too\n"
    "  --set KEY=VALUE       override a setting (see data/settings.json)\n"
    "  --settings FILE       read setting defaults from FILE instead of data/settings.json\n"
    "  --scene NAME          start in scene NAME instead of the first scene (e.g. TestPitch: drag a cap and "
    "flick it)\n"
    "                        (TestModels: the developers' character viewer)\n"
    "                        (Practice: the usual start, then a practice match against the bot)\n"
    "  --play                press Play once the game has started: look for a match (headless runs reach a "
    "room)\n"
    "  --autoplay SEED       with --play or --scene Practice: play the local side automatically\n"
    "                        (seeded flicks and defence moves)\n"
    "  --match-report FILE   write the final score, global turns and last turn state's snapshot as JSON\n"
    "  --exit-after-match    quit once the match is over (and its report written)\n"
    "  --verbose             log informational lines too\n"
    "  --help                show this text\n"
    "Settings can also be overridden by environment variables: KICKVALE_<KEY> (e.g. KICKVALE_DATAFOLDER).\n";

struct Options {
    bool headless = false;
    long frames = 0;
    bool verbose = false;
    bool play = false;
    MatchDevOptions::Options match;
    std::string screenshot;
    std::string settingsFile = std::string(KICKVALE_DATA_DIR) + "/settings.json";
    std::vector<std::string> assignments;
    std::string scene;
};

bool ParseNumber(const std::string& text, long& out) {
    try {
        size_t used = 0;
        out = std::stol(text, &used);
        return used == text.size() && out >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns 0 to go on, or an exit code + 1 to stop with.
int ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kickvale: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return 1;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--play") {
            options.play = true;
        } else if (arg == "--autoplay") {
            const char* v = next("--autoplay");
            long seed = 0;
            if (!v || !ParseNumber(v, seed) || seed > 0xFFFFFFFFL) {
                std::fprintf(stderr, "kickvale: --autoplay takes a whole number seed\n");
                return 3;
            }
            options.match.autoplaySeed = static_cast<uint32_t>(seed);
        } else if (arg == "--match-report") {
            const char* v = next("--match-report");
            if (!v) return 3;
            options.match.matchReport = v;
        } else if (arg == "--exit-after-match") {
            options.match.exitAfterMatch = true;
        } else if (arg == "--frames") {
            const char* v = next("--frames");
            if (!v || !ParseNumber(v, options.frames)) {
                std::fprintf(stderr, "kickvale: --frames takes a whole number of frames\n");
                return 3;
            }
        } else if (arg == "--set") {
            const char* v = next("--set");
            if (!v || std::string(v).find('=') == std::string::npos) {
                std::fprintf(stderr, "kickvale: --set takes KEY=VALUE\n");
                return 3;
            }
            options.assignments.emplace_back(v);
        } else if (arg == "--screenshot") {
            const char* v = next("--screenshot");
            if (!v) return 3;
            options.screenshot = v;
        } else if (arg == "--scene") {
            const char* v = next("--scene");
            if (!v) return 3;
            options.scene = v;
        } else if (arg == "--settings") {
            const char* v = next("--settings");
            if (!v) return 3;
            options.settingsFile = v;
        } else {
            std::fprintf(stderr, "kickvale: unknown option '%s' (see --help)\n", arg.c_str());
            return 3;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    Options options;
    if (int stop = ParseArgs(argc, argv, options)) return stop - 1;

    // Filled before the engine starts, these become the engine's settings (the data folder among them).
    engine::Settings& settings = engine::Settings::Global();
    if (!settings.LoadFile(options.settingsFile)) {
        engine::Log::Warning("kickvale: no settings file at '" + options.settingsFile + "'; using defaults");
    }
    settings.ApplyEnvironment();
    for (const auto& a : options.assignments) settings.SetFromAssignment(a);
    engine::Log::SetVerbose(options.verbose || settings.GetBool("verboseLog"));

    // The game's web service runs inside the game on a loopback port unless a setting names the version
    // service's address ("gameVersionUrl"). So does the room service, unless the game uses a separate web
    // service (whose version record names its own) or "webservice.portPhoton" names a separate one; the
    // local web service's version record then names the room service the game is to use.
    std::unique_ptr<webservice::EmbeddedServer> localService;
    std::unique_ptr<realtime::RealtimeServer> localRooms;
    if (settings.GetString("gameVersionUrl").empty() && settings.GetInt("webservice.portPhoton", 0) == 0) {
        realtime::RealtimeServer::Options rooms;
        rooms.report = [](const std::string& line) { engine::Log::Info("kickvale-realtime: " + line); };
        auto started =
            realtime::RealtimeServer::Start(realtime::RealtimeConfig::FromSettings(settings), rooms);
        if (started) {
            localRooms = std::move(started).Value();
            settings.Set("webservice.urlPhoton", localRooms->host());
            settings.Set("webservice.portPhoton", std::to_string(localRooms->port()));
            engine::Log::Info("kickvale: the local room service serves on " + localRooms->host() + ":" +
                              std::to_string(localRooms->port()));
        } else {
            engine::Log::Error("kickvale: the local room service did not start: " + started.Error());
        }
    }
    if (settings.GetString("gameVersionUrl").empty()) {
        if (!settings.Has("webservice.db")) {
            auto folder = platform::DataFolder::Ensure();
            settings.Set("webservice.db", folder ? (folder.Value() / "webservice.db").string() : ":memory:");
        }
        auto started = webservice::EmbeddedServer::Start(webservice::ServiceConfig::FromSettings(settings));
        if (started) {
            localService = std::move(started).Value();
            settings.Set("gameVersionUrl", localService->versionUrl());
        } else {
            engine::Log::Error("kickvale: the local web service did not start: " + started.Error());
        }
    }

    engine::EngineConfig config;
    config.fixedDeltaTime = settings.GetFloat("fixedDeltaTime", config.fixedDeltaTime);
    config.maximumDeltaTime = settings.GetFloat("maximumDeltaTime", config.maximumDeltaTime);
    config.targetFrameRate = settings.GetInt("targetFrameRate", config.targetFrameRate);
    config.screenWidth = settings.GetInt("screenWidth", config.screenWidth);
    config.screenHeight = settings.GetInt("screenHeight", config.screenHeight);

    engine::Engine engine(config);
    // The engine's modules; the window draws with a display, and headless runs open one only for a
    // screenshot.
    engine::UIResources::LoadAll();
    engine::WindowOptions window;
    window.headless = options.headless;
    window.screenshotPath = options.screenshot;
    window.screenshotFrame = options.frames;
    bool wantsWindow = !options.headless || !options.screenshot.empty();
    auto* front = engine::InstallEngineModules(engine, wantsWindow ? &window : nullptr);
    engine.AddSystem<QuitOnSignal>(engine);
    if (front && !front->ok() && !options.screenshot.empty()) return 1;
    // The sound content's banks: which events are music and which flip the sound and music switches.
    if (auto* audio = engine::AudioSystem::Current())
        audio->LoadBanks(std::string(KICKVALE_DATA_DIR) + "/audio");
    // The later subsystems fill the game core's hooks before anything runs.
    InstallMatchHooks();
    InstallShopHooks();
    InstallSocialHooks();
    InstallLeagueHooks();
    InstallRewardsHooks();
    InstallUiHooks();
    InstallTutorialHooks();
    // The analytics and remote-configuration SDK: a log in the data folder, remote values from a file.
    platform::LocalAnalyticsSdk::Options analytics;
    if (auto folder = platform::DataFolder::Ensure()) analytics.logFile = folder.Value() / "analytics.jsonl";
    analytics.remoteValuesFile = settings.GetString("remoteConfigFile");
    if (analytics.remoteValuesFile.empty()) {
        analytics.remoteValuesFile = std::string(KICKVALE_DATA_DIR) + "/remote_config.json";
    }
    engine.AddSystem<platform::LocalAnalyticsSdk>(analytics);
    RegisterGameScenes();
    GameSceneTemplate::Register();
    PanelGameTemplate::Register();
    PanelGameoverTemplate::Register();
    RegisterMenuScene();
    TutorialScene::Register();
    RegisterTestPitchScene();
    TestModelsScene::Register();
    // The time from the start of the program to the menu (or the drill) being up.
    static const char kMenuWatch[] = "menu-time";
    engine::SceneManager::sceneLoaded().Add(
        kMenuWatch, "menu-time", [processStart](engine::Scene* scene, engine::LoadSceneMode) {
            const std::string& name = scene->name();
            if (name != kMenuScene && name != "2-Tutorial") return;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
            char text[128];
            std::snprintf(text, sizeof text, "kickvale: \"%s\" loaded %.3f s after the start", name.c_str(),
                          seconds);
            engine::Log::Info(text);
        });
    // "Practice" is the usual start followed by the practice button.
    const bool practice = options.scene == kPracticeStart;
    const std::string firstScene =
        options.scene.empty() || practice ? std::string(kBootScene) : options.scene;
    if (!engine::SceneManager::HasScene(firstScene)) {
        std::fprintf(stderr, "kickvale: there is no scene named '%s'\n", firstScene.c_str());
        return 2;
    }
    if (options.play || practice) CommandLinePlay::InstallOnBoot(practice);
    if (options.match.autoplaySeed) TutorialAutoplay::Install(*options.match.autoplaySeed);
    if (options.match.autoplaySeed || !options.match.matchReport.empty() || options.match.exitAfterMatch) {
        MatchDevOptions::Install(options.match);
    }
    // Test matches run faster: the game's clock and the room service's timers share this scale.
    const float timeScale = settings.GetFloat("timeScale", 1.0f);
    if (timeScale > 0.0f && timeScale != 1.0f) engine::Time::SetTimeScale(timeScale);
    engine::SceneManager::LoadSceneAsync(firstScene);
    engine.Run(options.frames);
    return 0;
}
