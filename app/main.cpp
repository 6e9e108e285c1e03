// kickvale: the game. With a display it opens a window; with --headless it runs the same loop without
// drawing, for tests, scripted runs and servers.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

namespace {

const char* kHelp =
    "usage: kickvale [options]\n"
    "  --headless            run without a window\n"
    "  --frames N            exit after N frames (0: run until quit)\n"
    "  --set KEY=VALUE       override a setting (see data/settings.json)\n"
    "  --settings FILE       read setting defaults from FILE instead of data/settings.json\n"
    "  --verbose             log informational lines too\n"
    "  --help                show this text\n"
    "Settings can also be overridden by environment variables: KICKVALE_<KEY> (e.g. KICKVALE_DATAFOLDER).\n";

struct Options {
    bool headless = false;
    long frames = 0;
    bool verbose = false;
    std::string settingsFile = std::string(KICKVALE_DATA_DIR) + "/settings.json";
    std::vector<std::string> assignments;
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
    Options options;
    if (int stop = ParseArgs(argc, argv, options)) return stop - 1;

    engine::Settings& settings = engine::Settings::Global();
    if (!settings.LoadFile(options.settingsFile)) {
        engine::Log::Warning("kickvale: no settings file at '" + options.settingsFile + "'; using defaults");
    }
    settings.ApplyEnvironment();
    for (const auto& a : options.assignments) settings.SetFromAssignment(a);
    engine::Log::SetVerbose(options.verbose || settings.GetBool("verboseLog"));

    engine::EngineConfig config;
    config.fixedDeltaTime = settings.GetFloat("fixedDeltaTime", config.fixedDeltaTime);
    config.maximumDeltaTime = settings.GetFloat("maximumDeltaTime", config.maximumDeltaTime);
    config.targetFrameRate = settings.GetInt("targetFrameRate", config.targetFrameRate);
    config.screenWidth = settings.GetInt("screenWidth", config.screenWidth);
    config.screenHeight = settings.GetInt("screenHeight", config.screenHeight);

    engine::Engine engine(config);
    engine::SceneManager::RegisterScene("0-Permissions", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("0-Permissions");
    engine.Run(options.frames);
    return 0;
}
