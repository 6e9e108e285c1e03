// The own profile's league and season calls: the league refresh, the end of a league and the end of a
// season. They share the load's counter of unusable answers, so a good answer to any of them resets it.
#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/LeagueHooks.h"
#include "core/PlayerManager.h"
#include "core/RequestFinishLeague.h"
#include "core/RequestPlayer.h"
#include "engine/Log.h"

namespace {

// Wraps a request's JSON as the single form field "info", enciphered. GetOnlyLeagues,
// SaveGoalsLeague, FinishLeague and FinishSeason build their forms through it.
platform::FormFields InfoForm(const std::string& json) {
    return {{"info", CryptManager::EncryptString(json)}};
}

}  // namespace

// The counter rises here, before the routine starts, so a call that is still waiting for a save
// already counts as in flight.
void PlayerManager::PostLeagueCall(std::string file, platform::FormFields form,
                                   WebRequestDirector::ERROR_TYPES type,
                                   WebRequestDirector::ResponseDelegate answer) {
    ++leagueCallsInFlight_;
    StartRoutine(LeagueCall(std::move(file), std::move(form), type, std::move(answer)));
}

// Waits frame by frame until no save is running, posts the form, then lowers the counter that
// PostLeagueCall raised. Start it through PostLeagueCall, or the two sides no longer match.
engine::Routine PlayerManager::LeagueCall(std::string file, platform::FormFields form,
                                          WebRequestDirector::ERROR_TYPES type,
                                          WebRequestDirector::ResponseDelegate answer) {
    // The service then makes this answer after the save, which it cannot undo.
    while (IsSaving()) co_await engine::NextFrame();
    co_await WebRequestDirector::Invoke(ServiceUrl(file), std::move(form), type, std::move(answer));
    // A retry started by the answer counts as a call of its own.
    if (leagueCallsInFlight_ > 0) --leagueCallsInFlight_;
    // A pool held back during league calls goes out when the last of them ends. If an answer
    // starts a retry, the counter goes from 1 to 2 and back to 1 here, so the pool waits for the
    // retry too. The flag is cleared before SendPool so that one request for a send leads to one
    // send.
    if (leagueCallsInFlight_ == 0 && sendAfterLeagueCall_) {
        sendAfterLeagueCall_ = false;
        SendPool();
    }
}

// Deciphering and loading can each fail; both failures end in one Status, so callers only see
// false and decide themselves whether to ask again. The service text is used for the log line
// alone.
bool PlayerManager::ApplyLeagueAnswer(const std::string& text, const char* service) {
    auto plain = CryptManager::DecryptString(text);
    platform::Status applied = plain ? LoadUser(plain.Value(), false) : platform::Fail(plain.Error());
    if (!applied) {
        engine::Log::Warning(std::string("PlayerManager: unusable ") + service +
                             " answer: " + applied.Error());
        return false;
    }
    return true;
}

// The group is read before the request because the answer may replace current_league_game; the
// comparison in the answer needs the old value.
void PlayerManager::GetOnlyLeagues(bool withCheckFinish) {
    const int64_t previousGroup = current_league_game;
    // Level 3 is the lowest level that sends the request; below it the positions and the retry
    // counter stay untouched.
    if (pLevel() <= 2) return;
    // Keeps the position shown so far as the previous one before the answer can bring a new one.
    leaguePositions.lastPositionID = leaguePositions.currentPositionID;
    RequestPlayer request;
    request.idplayer = idplayers;
    request.locale = "XX";
    request.fullInfo = RequestPlayer::kLeagueRefresh;
    numTrysLoad.BeforeRequest();
    PostLeagueCall("userInfo.php", InfoForm(platform::WriteJsonText(request)),
                   WebRequestDirector::ERROR_TYPES::playerInfoLeagues,
                   [this, withCheckFinish, previousGroup](int, const std::string& text) {
                       if (!ApplyLeagueAnswer(text, "league refresh")) {
                           // The retry runs the whole method again, so the group and the last
                           // position are taken afresh.
                           if (numTrysLoad.Failed("userInfo:2")) GetOnlyLeagues(withCheckFinish);
                           return;
                       }
                       if (hooks.refreshLeagueRank) hooks.refreshLeagueRank();
                       if (withCheckFinish) {
                           if (hooks.hideWaitOverlay) hooks.hideWaitOverlay();
                           if (hooks.checkFinishLeague) hooks.checkFinishLeague();
                       }
                       numTrysLoad.Succeeded();
                       // The event is raised only when the refresh moved the player to another
                       // group, unlike FinishLeague, which raises it after each usable answer.
                       if (current_league_game != previousGroup) EventsManager::CastChangePlayerLeague();
                   });
}

// The answer's text is not read. The new standing comes from the league refresh that follows,
// which is asked without the check for a finished league.
void PlayerManager::SaveGoalsLeague(int32_t amount) {
    LeaguePositions::RequestGoals request;
    request.idplayer = idplayers;
    request.idleaguesgames = std::to_string(current_league_game);
    request.goals = amount;
    PostLeagueCall("addGoalsLeague.php", InfoForm(platform::WriteJsonText(request)),
                   WebRequestDirector::ERROR_TYPES::saveGoalsLeague, [this, amount](int, const std::string&) {
                       engine::Log::Info("PlayerManager: " + std::to_string(amount) + " league goals posted");
                       GetOnlyLeagues(false);
                   });
}

// The position sent is the one known before the request, and it is also kept as the last position,
// since the answer loads new league data over the profile.
void PlayerManager::FinishLeague() {
    leaguePositions.lastPositionID = leaguePositions.currentPositionID;
    RequestFinishLeague request;
    request.idplayer = idplayers;
    request.idleagues = current_league;
    request.position = leaguePositions.GetCurrentLeaguePosition().position;
    numTrysLoad.BeforeRequest();
    PostLeagueCall("userFinishLeague.php", InfoForm(platform::WriteJsonText(request)),
                   WebRequestDirector::ERROR_TYPES::playerFinishLeague, [this](int, const std::string& text) {
                       if (!ApplyLeagueAnswer(text, "end of league")) {
                           if (numTrysLoad.Failed("userFinishLeague:1")) FinishLeague();
                           return;
                       }
                       if (hooks.refreshLeagueRank) hooks.refreshLeagueRank();
                       if (hooks.hideWaitOverlay) hooks.hideWaitOverlay();
                       numTrysLoad.Succeeded();
                       EventsManager::CastChangePlayerLeague();
                   });
}

// Needs no position and runs no hooks: a usable answer is loaded into the profile and resets the
// counter, nothing more.
void PlayerManager::FinishSeason() {
    RequestFinishSeason request;
    request.idplayer = idplayers;
    numTrysLoad.BeforeRequest();
    PostLeagueCall("userFinishSeason.php", InfoForm(platform::WriteJsonText(request)),
                   WebRequestDirector::ERROR_TYPES::playerFinishLeague, [this](int, const std::string& text) {
                       if (!ApplyLeagueAnswer(text, "end of season")) {
                           if (numTrysLoad.Failed("userFinishSeason:1")) FinishSeason();
                           return;
                       }
                       numTrysLoad.Succeeded();
                   });
}

// Two conditions must hold: the season's best cups reached the first division's threshold, and the
// finish date lies strictly before the server's time. With a first threshold of 4000, a best of
// 3999 gives false however old the date is. No division table also gives false.
bool PlayerManager::SeasonFinished() const {
    const std::vector<int32_t> divisions = core::DivisionCups();
    if (divisions.empty()) return false;
    return max_cups_season >= divisions.front() && seasonFinishDate < ServerNow();
}
