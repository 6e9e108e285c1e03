// kickvale: the game. With a display it opens a window; with --headless it runs the same loop without
// drawing, for tests, scripted runs and servers.
#include <signal.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "core/GameScenes.h"
#include "core/MissingServices.h"
#include "devtools/TestModelsScene.h"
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
#include "match/TestPitchScene.h"
#include "menu/CommandLineOpen.h"
#include "menu/MenuScene.h"
#include "platform/LocalAnalyticsSdk.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/SettingKeys.h"
#include "rewards/InstallRewardsHooks.h"
#include "services/realtime/RealtimeServer.h"
#include "services/webservice/DemoProfile.h"
#include "services/webservice/EmbeddedServer.h"
#include "shop/InstallShopHooks.h"
#include "social/InstallSocialHooks.h"
#include "tutorial/InstallTutorialHooks.h"
#include "tutorial/TutorialAutoplay.h"
#include "tutorial/TutorialScene.h"
#include "ui/InstallUiHooks.h"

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

// A couple of frames after the menu first loads (its directors have started by then): one info line with
// the services this build runs without and, headless, a line saying how to take a screenshot or stop.
class MenuUpReport final : public engine::EngineSystem {
  public:
    explicit MenuUpReport(bool headless) : headless_(headless) {}
    void MenuLoaded(bool drill) {
        if (framesLeft_ < 0) {
            framesLeft_ = 2;
            what_ = drill ? "the first-run drill" : "the menu";
        }
    }
    void EndOfFrame() override {
        if (framesLeft_ <= 0 || --framesLeft_ > 0) return;
        if (std::string missing = core::MissingServices(); !missing.empty()) {
            engine::Log::Info("kickvale: this build runs without " + missing +
                              " (the README lists what is not built)");
        }
        if (headless_) {
            std::printf(
                "kickvale: %s is up (headless, frame %lld). Stop with Ctrl+C; for a picture of it, "
                "start with --screenshot FILE.png --frames N (N past this frame).\n",
                what_, static_cast<long long>(engine::Time::frameCount()));
            std::fflush(stdout);
        }
    }

  private:
    bool headless_;
    int framesLeft_ = -1;
    const char* what_ = "the menu";
};

constexpr const char* kPracticeStart = "Practice";

const char* kHelp =
    "usage: kickvale [options]\n"
    "  --headless            run without a window\n"
    "  --frames N            exit after N frames (0: run until quit)\n"
    "  --screenshot FILE     write a PNG of frame N (--frames N; else the first frame), headless too;\n"
    "                        with --play, of the versus screen once the opponent shows\n"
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
    "  --open NAME           once the menu is up, open a menu tab or panel (names below); with --screenshot\n"
    "                        the PNG is taken once it has opened, and the game quits\n"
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
    std::string open;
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
            std::fputs("Screens for --open:\n", stdout);
            for (const auto& screen : CommandLineOpen::Screens())
                std::printf("  %-20s  %s\n", screen.name, screen.what);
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
        } else if (arg == "--open") {
            const char* v = next("--open");
            if (!v) return 3;
            if (!CommandLineOpen::Knows(v)) {
                std::fprintf(stderr, "kickvale: --open: there is no screen named '%s' (see --help)\n", v);
                return 3;
            }
            options.open = v;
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

// "demoProfile": a device without a player of its own starts as the demo player of the local web service.
void UseDemoProfile(webservice::WebService& service) {
    auto folder = platform::DataFolder::Ensure();
    if (!folder) return;
    platform::Preferences prefs(folder.Value() / platform::Preferences::kDefaultFileName);
    if (prefs.GetInt("IDPLAYER") > 0) return;
    auto id = webservice::DemoProfile::Ensure(service);
    if (!id) {
        engine::Log::Error("kickvale: no demo profile: " + id.Error());
        return;
    }
    prefs.SetInt("IDPLAYER", static_cast<int32_t>(id.Value()));
    if (!prefs.Save()) engine::Log::Error("kickvale: the demo profile's id could not be stored");
    engine::Log::Info("kickvale: playing as the demo player " + std::to_string(id.Value()));
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    Options options;
    if (int stop = ParseArgs(argc, argv, options)) return stop - 1;

    // Filled before the engine starts, these become the engine's settings (the data folder among them).
    // A wrong key or value on the command line or in a KICKVALE_ variable stops the start.
    engine::Settings& settings = engine::Settings::Global();
    if (auto problem = platform::LoadProgramSettings(settings, options.settingsFile, options.assignments)) {
        std::fprintf(stderr, "kickvale: %s\n", problem->c_str());
        return 2;
    }
    engine::Log::SetVerbose(options.verbose || settings.GetBool("verboseLog"));
    // One game per data folder, for as long as this process runs.
    std::unique_ptr<platform::DataFolderLock> folderLock;
    if (auto folder = platform::DataFolder::Ensure()) {
        auto taken = platform::DataFolderLock::Take(folder.Value());
        if (!taken) {
            std::fprintf(stderr,
                         "kickvale: %s; close it first, or give this one its own folder "
                         "(--set dataFolder=PATH)\n",
                         taken.Error().c_str());
            return 1;
        }
        folderLock = std::move(taken).Value();
    }

    // The game's web service runs inside the game on a loopback port unless a setting names the version
    // service's address ("gameVersionUrl"). So does the room service, unless the game uses a separate web
    // service (whose version record names its own) or "webservice.portPhoton" names a separate one; the
    // local web service's version record then names the room service the game is to use.
    std::unique_ptr<webservice::EmbeddedServer> localService;
    std::unique_ptr<realtime::RealtimeServer> localRooms;
    if (settings.GetString("gameVersionUrl").empty() && settings.GetInt("webservice.portPhoton", 0) == 0) {
        // The chat beside the rooms hands club records to the web service below with a key of this run's
        // own, unless the settings name one for both.
        if (!settings.Has("realtime.chatForwardKey") && !settings.Has("realtime.chatForwardKeyFile") &&
            !settings.Has("webservice.chatForwardKey") && !settings.Has("webservice.chatForwardKeyFile")) {
            std::random_device random;
            std::string key;
            for (int i = 0; i < 4; ++i) key += std::to_string(random());
            settings.Set("realtime.chatForwardKey", key);
            settings.Set("webservice.chatForwardKey", key);
        }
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
        auto service = webservice::ServiceConfig::FromSettings(settings);
        // A damaged store of the game's own would leave it without a connection for good.
        service.replaceCorruptStore = true;
        auto started = webservice::EmbeddedServer::Start(std::move(service));
        if (started) {
            localService = std::move(started).Value();
            settings.Set("gameVersionUrl", localService->versionUrl());
            if (localRooms) localRooms->SetChatForwardUrl(localService->baseUrl() + "chatRecord.php");
            if (settings.GetBool("demoProfile")) UseDemoProfile(localService->service());
        } else {
            engine::Log::Error("kickvale: the local web service did not start: " + started.Error());
        }
    }

    // Atlas pages drawn once are kept in the data folder and reused while their recipes stay the same.
    if (!settings.Has("uiAtlasCache")) {
        if (auto folder = platform::DataFolder::Ensure())
            settings.Set("uiAtlasCache", (folder.Value() / "ui-cache").string());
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
    // With --open the screenshot waits for the opened screen.
    // With --play it is of the versus screen once the opponent shows.
    window.screenshotPath = options.open.empty() && !options.play ? options.screenshot : std::string();
    window.screenshotFrame = options.frames;
    bool wantsWindow = !options.headless || !options.screenshot.empty();
    auto* front = engine::InstallEngineModules(engine, wantsWindow ? &window : nullptr);
    engine.AddSystem<QuitOnSignal>(engine);
    auto* menuUp = engine.AddSystem<MenuUpReport>(options.headless);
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
        kMenuWatch, "menu-time", [processStart, menuUp](engine::Scene* scene, engine::LoadSceneMode) {
            const std::string& name = scene->name();
            if (name != kMenuScene && name != "2-Tutorial") return;
            menuUp->MenuLoaded(name != kMenuScene);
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
    if (options.play || practice)
        CommandLinePlay::InstallOnBoot(practice, options.play ? options.screenshot : "");
    if (!options.open.empty()) CommandLineOpen::InstallOnBoot(options.open, options.screenshot);
    if (options.match.autoplaySeed) TutorialAutoplay::Install(*options.match.autoplaySeed);
    if (options.match.autoplaySeed || !options.match.matchReport.empty() || options.match.exitAfterMatch) {
        MatchDevOptions::Install(options.match);
    }
    // Test matches run faster: the game's clock and the room service's timers share this scale.
    const float timeScale = settings.GetFloat("timeScale", 1.0f);
    if (timeScale > 0.0f && timeScale != 1.0f) engine::Time::SetTimeScale(timeScale);
    engine::SceneManager::LoadSceneAsync(firstScene);
    engine.Run(options.frames);
    return MatchDevOptions::ExitCode();
}
