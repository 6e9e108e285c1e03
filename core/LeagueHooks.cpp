/*
 * The league and season steps share one routine that starts a load and then checks once a frame
 * until the table reports itself loaded.
 */
#include "core/LeagueHooks.h"

#include <string>

#include "engine/Log.h"

namespace core {
namespace {

// The two functions are held by reference across the waits, so they must outlive the routine; the
// callers pass members of the long-lived Leagues() instance. An empty isLoaded counts as not
// loaded.
engine::Routine LoadTable(const char* what, const std::function<bool(bool)>& load,
                          const std::function<bool()>& isLoaded, bool cacheIsCurrent) {
    if (!load || !load(cacheIsCurrent)) {
        engine::Log::Info(std::string("Core hooks: ") + what + " is not available");
        co_return;
    }
    while (!(isLoaded && isLoaded())) co_await engine::NextFrame();
}

}  // namespace

engine::Routine LoadLeagueTable(bool cacheIsCurrent) {
    return LoadTable("the league table", Leagues().loadLeagues, Leagues().isLeaguesLoaded, cacheIsCurrent);
}

engine::Routine LoadSeasonTable(bool cacheIsCurrent) {
    return LoadTable("the season table", Leagues().loadSeasons, Leagues().isSeasonsLoaded, cacheIsCurrent);
}

}  // namespace core
