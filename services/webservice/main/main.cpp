// kickvale-webservice: the game's web service on its own, on a loopback port.
//   kickvale-webservice --port N --db FILE [--data FILE] [--set KEY=VALUE]...
//   kickvale-webservice --db FILE --add-mail PLAYER TYPE IDTYPE AMOUNT
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Settings.h"
#include "platform/SettingKeys.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/MailStore.h"
#include "services/webservice/ProfileStore.h"

namespace {

// Set by the signal handler and polled by main, hence the volatile sig_atomic_t, which a handler
// may write.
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
    "  --set KEY=VALUE   override a setting (webservice.*, cryptPassword, cryptPasswordFile)\n"
    "  --add-mail PLAYER TYPE IDTYPE AMOUNT\n"
    "                    sends a mail to a player of the store and quits (no --port; the store may be a\n"
    "                    running service's). TYPE: coins 0, gems 1, formation 2, cards 3, chests 4,\n"
    "                    emoji 5, kit 6; IDTYPE: the formation, card, chest type, emoji or kit\n";

// A whole number of a command-line value.
std::optional<int64_t> Number(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // Refuses an empty text, trailing characters such as "12x", and a value out of range, for
    // which strtoll sets errno. errno is cleared beforehand because strtoll leaves it alone on
    // success.
    if (*text == '\0' || *end != '\0' || errno != 0) return std::nullopt;
    return value;
}

// The mail's title and text, as the game's team writes them.
const char* const kMailTitles[] = {"Coins for you",  "Gems for you", "A new formation", "New cards",
                                   "Chests for you", "A new emoji",  "A new kit"};

// args points at the four values after --add-mail; main has checked that they are there. The
// result is the exit code: 2 for bad values, 1 when the store, the player or the mail fails, 0
// once the mail is sent.
int AddMail(const std::string& db, char** args) {
    const auto player = Number(args[0]);
    const auto type = Number(args[1]);
    const auto idType = Number(args[2]);
    const auto amount = Number(args[3]);
    // The bound of 6 keeps the type inside kMailTitles, which it indexes below, and the bound of
    // 1000000 lets the casts to int32_t lose nothing. A new mail type needs both a title and a
    // higher bound here.
    if (!player || *player <= 0 || !type || *type < 0 || *type > 6 || !idType || *idType < 0 ||
        *idType > 1000000 || !amount || *amount < 0 || *amount > 1000000) {
        std::fprintf(stderr,
                     "kickvale-webservice: --add-mail takes PLAYER (> 0) TYPE (0-6) IDTYPE AMOUNT (>= 0)\n");
        return 2;
    }
    auto store = webservice::ProfileStore::Open(db);
    if (!store) {
        std::fprintf(stderr, "kickvale-webservice: %s\n", store.Error().c_str());
        return 1;
    }
    // Looked up before anything is written, so a mistyped id ends here without leaving a mail for
    // a player who does not exist.
    if (!store.Value()->LoadPlayer(*player)) {
        std::fprintf(stderr, "kickvale-webservice: there is no player %lld in %s\n",
                     static_cast<long long>(*player), db.c_str());
        return 1;
    }
    // Built on the open profile store, which is declared earlier and therefore destroyed after it.
    webservice::MailStore mails(*store.Value());
    webservice::MailStore::Mail mail;
    mail.idPlayer = *player;
    mail.type = static_cast<int32_t>(*type);
    mail.idType = static_cast<int32_t>(*idType);
    mail.amount = static_cast<int32_t>(*amount);
    mail.title = kMailTitles[*type];
    mail.text = "A gift from the Kickvale team. Thanks for playing!";
    auto id = mails.AddMail(mail);
    if (!id) {
        std::fprintf(stderr, "kickvale-webservice: %s\n", id.Error().c_str());
        return 1;
    }
    std::printf("kickvale-webservice: mail %lld sent to player %lld\n", static_cast<long long>(id.Value()),
                static_cast<long long>(*player));
    return 0;
}

}  // namespace

// Collects the command line first, then loads the settings, and only then either sends one mail
// and quits or serves until a signal comes. Exit code 2 stands for a usage or settings error, 1
// for a failure of the work itself.
int main(int argc, char** argv) {
    engine::Settings& settings = engine::Settings::Global();
    std::string settingsFile = std::string(KICKVALE_DATA_DIR) + "/settings.json";
    // -1 marks a missing --port; 0 cannot, because it asks for any free port.
    int port = -1;
    std::vector<std::string> assignments;
    char** mailArgs = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. With no argument left it ends the program, so callers need no check.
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
            // An overflowing number needs no errno test: strtol then returns its largest or
            // smallest value, and both lie outside 0-65535.
            if (v.empty() || *end != '\0' || p < 0 || p > 65535) {
                std::fprintf(stderr, "kickvale-webservice: --port takes 0-65535\n");
                return 2;
            }
            port = static_cast<int>(p);
        } else if (arg == "--db") {
            // Kept as a setting assignment, like those of --set, so that both the mail mode and
            // the server find the path in the settings.
            assignments.push_back("webservice.db=" + value());
        } else if (arg == "--data") {
            assignments.push_back("webservice.gameData=" + value());
        } else if (arg == "--add-mail") {
            // i + 4 is the index of the last value. With the option at index 1 and argc 6, that is
            // 5, which still fits; with argc 5 the call is refused.
            if (i + 4 >= argc) {
                std::fprintf(stderr, "kickvale-webservice: --add-mail takes PLAYER TYPE IDTYPE AMOUNT\n");
                return 2;
            }
            mailArgs = argv + i + 1;
            i += 4;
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
    if (port < 0 && !mailArgs) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    if (auto problem = platform::LoadProgramSettings(settings, settingsFile, assignments)) {
        std::fprintf(stderr, "kickvale-webservice: %s\n", problem->c_str());
        return 2;
    }
    // Handled before the server starts, so the mail mode opens no port, even if --port was given
    // as well.
    if (mailArgs) {
        if (!settings.Has("webservice.db")) {
            std::fprintf(stderr, "kickvale-webservice: --add-mail needs --db FILE\n");
            return 2;
        }
        return AddMail(settings.GetString("webservice.db"), mailArgs);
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
    // Installed only once the server runs; until then a signal has its default effect and ends the
    // process.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("kickvale-webservice: serving on %s\n", server.Value()->baseUrl().c_str());
    // Output to a pipe is normally held in a buffer, so without the flush a parent program would
    // not see the address while the service runs.
    std::fflush(stdout);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The shutdown happens here in ordinary code, because little is allowed inside a signal
    // handler; OnSignal only raises the flag, and the loop notices it within about 100 ms.
    server.Value()->Stop();
    return 0;
}
