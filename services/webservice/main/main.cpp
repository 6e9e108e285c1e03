// kickvale-webservice: the game's web service on its own, on a loopback port.
//   kickvale-webservice --port N --db FILE [--data FILE] [--set KEY=VALUE]...
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/Settings.h"
#include "platform/SettingKeys.h"
#include "services/webservice/EmbeddedServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) {
    stopRequested = 1;
}

const char* kHelp =
    "usage: kickvale-webservice --port N --db FILE [options]\n"
    "  --port N          loopback port to serve on (0: any free port)\n"
    "  --db FILE         SQLite store (\":memory:\" for a throw-away store)\n"
    "  --data FILE       game data JSON served by gameInfo.php\n"
    "  --settings FILE   setting defaults (default: the shipped settings.json)\n"
    "  --set KEY=VALUE   override a setting (webservice.*, cryptPassword, cryptPasswordFile)\n";

}  // namespace

int main(int argc, char** argv) {
    engine::Settings& settings = engine::Settings::Global();
    std::string settingsFile = std::string(KICKVALE_DATA_DIR) + "/settings.json";
    int port = -1;
    std::vector<std::string> assignments;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kickvale-webservice: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (arg == "--port") {
            std::string v = value();
            char* end = nullptr;
            long p = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || p < 0 || p > 65535) {
                std::fprintf(stderr, "kickvale-webservice: --port takes 0-65535\n");
                return 2;
            }
            port = static_cast<int>(p);
        } else if (arg == "--db") {
            assignments.push_back("webservice.db=" + value());
        } else if (arg == "--data") {
            assignments.push_back("webservice.gameData=" + value());
        } else if (arg == "--settings") {
            settingsFile = value();
        } else if (arg == "--set") {
            std::string v = value();
            if (v.find('=') == std::string::npos) {
                std::fprintf(stderr, "kickvale-webservice: --set takes KEY=VALUE\n");
                return 2;
            }
            assignments.push_back(v);
        } else {
            std::fprintf(stderr, "kickvale-webservice: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        }
    }
    if (port < 0) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    if (auto problem = platform::LoadProgramSettings(settings, settingsFile, assignments)) {
        std::fprintf(stderr, "kickvale-webservice: %s\n", problem->c_str());
        return 2;
    }
    if (!settings.Has("webservice.db")) {
        std::fprintf(stderr, "kickvale-webservice: --db FILE is required\n");
        return 2;
    }

    auto server = webservice::EmbeddedServer::Start(webservice::ServiceConfig::FromSettings(settings), port);
    if (!server) {
        std::fprintf(stderr, "kickvale-webservice: %s\n", server.Error().c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("kickvale-webservice: serving on %s\n", server.Value()->baseUrl().c_str());
    std::fflush(stdout);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Value()->Stop();
    return 0;
}
