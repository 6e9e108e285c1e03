/*
 * Measures how long the game stays paused while the bot moves and compares the sum with a limit. A
 * pause stamps the clock and the resume adds the difference to a static total, which the start of
 * a match clears through the event hub. Both steps do nothing outside a bot turn.
 */
#include "core/AntiSploitBackground.h"

#include <chrono>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/MatchHooks.h"
#include "core/NetworkHooks.h"
#include "core/StartupHooks.h"
#include "engine/ProcessReset.h"

namespace {

const bool kReset = engine::OnProcessReset([] { AntiSploitBackground::Reset(); });

double ClockSeconds() {
    using namespace std::chrono;
    // The cast drops fractions of a millisecond and the division restores seconds: 1500 ms gives
    // 1.5. A full time stamp needs a double, as a float that large would step by many seconds.
    return duration_cast<milliseconds>(GameManager::Now().time_since_epoch()).count() / 1000.0;
}

// The bot is taking its turn: its strategy phase in a match against the bot.
bool BotTurn() {
    const std::optional<core::MatchStatus> match = core::CurrentMatch();
    return match && match->vsIA && !match->myTurn && match->gameState == Structs::GameState::StrategyPhase;
}

}  // namespace

double AntiSploitBackground::currentTime() {
    if (initTime <= 0.0) return 0.0;
    const double away = ClockSeconds() - initTime;
    // A device clock set back during the absence gives a negative span, which counts as 0 and does
    // not shrink the total.
    return away > 0.0 ? away : 0.0;
}

void AntiSploitBackground::Reset() {
    initTime = 0.0;
    totalTime = 0.0;
    warned = false;
}

void AntiSploitBackground::OnEnable() {
    Reset();
    Subscribe();
}

void AntiSploitBackground::OnDisable() {
    EventsManager::OnBeginMatch.Remove(this, &AntiSploitBackground::ResetCount);
}

void AntiSploitBackground::Subscribe() {
    if (!EventsManager::OnBeginMatch.Contains(this, &AntiSploitBackground::ResetCount))
        EventsManager::OnBeginMatch.Add(this, &AntiSploitBackground::ResetCount);
}

void AntiSploitBackground::OnApplicationPause(bool paused) {
    if (!BotTurn()) return;
    if (paused) {
        initTime = ClockSeconds();
        return;
    }
    totalTime += currentTime();
    // The absence is counted once: a later return without a counted departure adds nothing.
    initTime = 0.0;
    CheckTime();
}

void AntiSploitBackground::CheckTime() {
    const std::optional<core::MatchStatus> match = core::CurrentMatch();
    // The total is not cleared by the warning. With a limit of 10, absences of 6 and 5 seconds
    // make 11 and warn; the next counted return ends the match however short it was.
    if (totalTime >= timeToDisconnect && match && match->vsIA) EndAction();
}

void AntiSploitBackground::EndAction() {
    if (warned) {
        core::ReconnectWithMessage("");
        return;
    }
    core::ShowMessage1Button(CorvathUtils::GetTextFromSmartLoc("MessageTitle"),
                             CorvathUtils::GetTextFromSmartLoc("GameNoBackground"),
                             CorvathUtils::GetTextFromSmartLoc("PermitsAccept"), [] {});
    warned = true;
}
