// kickvale-realtime: the room service (and the chat service beside it) on its own, on a loopback port.
//   kickvale-realtime --port N [--settings FILE] [--set KEY=VALUE]...
// It prints one line when it serves ("kickvale-realtime: serving on 127.0.0.1:N") and then a line for
// every room created or removed and every member who joins or leaves.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/Settings.h"
#include "platform/SettingKeys.h"
#include "services/realtime/RealtimeServer.h"

namespace {

// The handler writes this and the loop at the end of main reads it. A volatile sig_atomic_t is a
// type the language lets a signal handler set; stopping the server inside the handler would run
// code that may not be called there.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) {
    stopRequested = 1;
}

const char* kHelp =
    "usage: kickvale-realtime --port N [options]\n"
    "  --port N          loopback port to serve on (0: any free port)\n"
    "  --settings FILE   setting defaults (default: the shipped settings.json)\n"
    "  --set KEY=VALUE   override a setting (realtime.gameVersion, realtime.clockScale,\n"
    "                    realtime.maxPlayerTtlMs, realtime.maxEmptyRoomTtlMs, realtime.maxFrameBytes,\n"
    "                    realtime.chatAppId, realtime.chatServiceSender, realtime.chatForwardUrl,\n"
    "                    realtime.chatForwardKey, realtime.chatForwardKeyFile)\n";

}  // namespace

// Exits with 2 for a bad command line or settings, 1 when the server does not start, and 0 after
// help or a stop by signal.
int main(int argc, char** argv) {
    engine::Settings& settings = engine::Settings::Global();
    std::string settingsFile = std::string(KICKVALE_DATA_DIR) + "/settings.json";
    // 0 is a valid port, so -1 stands for "not given" and leads to the usage text below.
    int port = -1;
    std::vector<std::string> assignments;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the option by advancing the loop's own i, so the loop does not
        // read the value as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "kickvale-realtime: %s needs a value\n", arg.c_str());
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
            // strtol stops at the first character it cannot use: "80x" leaves end at the x and is
            // refused. The empty string leaves end at the terminator, hence its own test.
            if (v.empty() || *end != '\0' || p < 0 || p > 65535) {
                std::fprintf(stderr, "kickvale-realtime: --port takes 0-65535\n");
                return 2;
            }
            port = static_cast<int>(p);
        } else if (arg == "--settings") {
            settingsFile = value();
        } else if (arg == "--set") {
            std::string v = value();
            if (v.find('=') == std::string::npos) {
                std::fprintf(stderr, "kickvale-realtime: --set takes KEY=VALUE\n");
                return 2;
            }
            assignments.push_back(v);
        } else {
            std::fprintf(stderr, "kickvale-realtime: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        }
    }
    if (port < 0) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    // Runs after the whole command line is read, so --settings and --set may come in any order.
    if (auto problem = platform::LoadProgramSettings(settings, settingsFile, assignments)) {
        std::fprintf(stderr, "kickvale-realtime: %s\n", problem->c_str());
        return 2;
    }

    realtime::RealtimeServer::Options options;
    options.port = port;
    options.report = [](const std::string& line) {
        std::printf("kickvale-realtime: %s\n", line.c_str());
        // Output to a pipe or file is buffered in blocks; without the flush a reader would see
        // lines late.
        std::fflush(stdout);
    };
    auto server = realtime::RealtimeServer::Start(realtime::RealtimeConfig::FromSettings(settings), options);
    if (!server) {
        std::fprintf(stderr, "kickvale-realtime: %s\n", server.Error().c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Asks the server for its port, because with --port 0 the number is only known after the
    // start.
    std::printf("kickvale-realtime: serving on 127.0.0.1:%d\n", server.Value()->port());
    std::fflush(stdout);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Value()->Stop();
    return 0;
}
