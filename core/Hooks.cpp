// The game core's hooks on the later subsystems (NetworkHooks, MatchHooks, ServiceHooks, LeagueHooks,
// ChestHooks, StartupHooks, MessageHooks): one instance each, emptied by the process reset.
#include "core/ChestHooks.h"
#include "core/LeagueHooks.h"
#include "core/MatchHooks.h"
#include "core/NetworkHooks.h"
#include "core/ServiceHooks.h"
#include "core/StartupHooks.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace core {
namespace {

struct AllHooks {
    NetworkHooks network;
    MatchHooks match;
    ServiceHooks services;
    LeagueHooks leagues;
    ChestHooks chests;
    StartupHooks startup;
    MessageHooks messages;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation finds a finished object whatever the order of the source files. References handed
// out by the accessors below stay valid across a reset, because the reset assigns into this same
// object.
AllHooks& Hooks() {
    static AllHooks hooks;
    return hooks;
}

// The constant exists only for its initialiser, which registers the callback before main.
// Assigning a default-built AllHooks drops what was installed, so the hooks must be filled again
// after a reset.
const bool kReset = engine::OnProcessReset([] { Hooks() = {}; });

// Answers false so that a caller can log and return in one expression.
bool NotAvailable(const char* what) {
    engine::Log::Info(std::string("Core hooks: ") + what + " is not available");
    return false;
}

}  // namespace

NetworkHooks& Network() {
    return Hooks().network;
}
MatchHooks& Match() {
    return Hooks().match;
}
ServiceHooks& Services() {
    return Hooks().services;
}
LeagueHooks& Leagues() {
    return Hooks().leagues;
}
ChestHooks& Chests() {
    return Hooks().chests;
}

StartupHooks& Startup() {
    return Hooks().startup;
}
MessageHooks& Messages() {
    return Hooks().messages;
}

bool ShowMessage1Button(const std::string& title, const std::string& message, const std::string& button,
                        std::function<void()> onclick) {
    // An empty hook and one that answers false end the same way: title and message go to the log,
    // and onclick is not called here. The && moves onclick only when there is a hook to take it.
    const auto& hook = Messages().showMessage1Button;
    if (hook && hook(title, message, button, std::move(onclick))) return true;
    engine::Log::Warning("Core hooks: no message box for \"" + title + "\": " + message);
    return false;
}

bool ShowMessage2Button(const std::string& title, const std::string& message, const std::string& button1,
                        const std::string& button2, std::function<void()> onclick1,
                        std::function<void()> onclick2) {
    const auto& hook = Messages().showMessage2Button;
    if (hook && hook(title, message, button1, button2, std::move(onclick1), std::move(onclick2))) return true;
    engine::Log::Warning("Core hooks: no message box for \"" + title + "\": " + message);
    return false;
}

bool ReconnectWithMessage(const std::string& errCode) {
    const auto& hook = Network().reconnectWithMessage;
    // Only an empty hook logs; a false from an installed hook is passed on silently.
    return hook ? hook(errCode) : NotAvailable("ReconnectWithMessage");
}

bool ForceReconnect() {
    const auto& hook = Network().forceReconnect;
    return hook ? hook() : NotAvailable("ForceReconnect");
}

bool Reconnect() {
    const auto& hook = Network().reconnect;
    return hook ? hook() : NotAvailable("Reconnect");
}

std::optional<MatchStatus> CurrentMatch() {
    const auto& hook = Match().currentMatch;
    return hook ? hook() : std::nullopt;
}

std::vector<int32_t> DivisionCups() {
    const auto& hook = Leagues().divisionCups;
    return hook ? hook() : std::vector<int32_t>{};
}

std::optional<LeagueFrame> FrameOfLeague(int32_t idLeague) {
    const auto& hook = Leagues().leagueFrame;
    return hook ? hook(idLeague) : std::nullopt;
}

// Starts one of the two loads, then checks once a frame for the table; a table that is already in
// place costs no frame. An empty isChestsLoaded counts as not loaded, so it has to be installed
// together with the loaders.
engine::Routine LoadChestTable(bool cacheIsCurrent) {
    const auto& load = cacheIsCurrent ? Chests().loadChestInfoFromFile : Chests().loadChestInfo;
    if (!load || !load()) {
        NotAvailable("the chest table");
        co_return;
    }
    while (!IsChestsLoaded()) co_await engine::NextFrame();
}

bool IsChestsLoaded() {
    const auto& hook = Chests().isChestsLoaded;
    return hook && hook();
}

}  // namespace core
