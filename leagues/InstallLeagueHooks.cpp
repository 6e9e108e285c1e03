/*
 * Connects the game core to the league classes through replaceable functions. Installing only
 * stores lambdas; each lambda that needs a manager looks it up through the game manager when it is
 * called, so the hooks can be set before any manager exists. The start-up part adds the managers
 * to the persistent object, and calls made without a manager return an empty or false answer.
 */
#include "leagues/InstallLeagueHooks.h"

#include "core/GameManager.h"
#include "core/LeagueHooks.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "leagues/LeaguesManager.h"
#include "leagues/PanelRanking.h"
#include "leagues/RankingManager.h"
#include "leagues/SeasonsManager.h"

namespace {

LeaguesManager* Leagues() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->leaguesManager.get() : nullptr;
}

SeasonsManager* Seasons() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->seasonsManager.get() : nullptr;
}

}  // namespace

void InstallLeagueHooks() {
    core::Startup().persistentParts["leagues"] = [](engine::GameObject& persistent) {
        persistent.AddComponent<LeaguesManager>();
        persistent.AddComponent<SeasonsManager>();
        persistent.AddComponent<RankingManager>();
    };
    PlayerManager::hooks.refreshLeagueRank = [] {
        if (PanelRanking* ranking = PanelRanking::Current()) ranking->RefreshLeagueRank();
    };
    core::LeagueHooks& hooks = core::Leagues();
    // One threshold per season entry in table order, so the index into the result is the
    // division's number. The result is empty without a manager or before the table has entries.
    hooks.divisionCups = [] {
        std::vector<int32_t> cups;
        if (const SeasonsManager* seasons = Seasons()) {
            for (const Season& season : seasons->seasons) cups.push_back(season.cups);
        }
        return cups;
    };
    hooks.leagueFrame = [](int32_t idLeague) -> std::optional<core::LeagueFrame> {
        const LeaguesManager* leagues = Leagues();
        const LeaguesManager::League* league = leagues ? leagues->GetLeague(idLeague) : nullptr;
        if (!league) return std::nullopt;
        return core::LeagueFrame{league->rangeInternal, league->rangeExternal};
    };
    // True means only that a manager took the request. Whether the table is ready is a separate
    // question, answered by isLeaguesLoaded, so a caller has to check both.
    hooks.loadLeagues = [](bool fromCache) {
        LeaguesManager* leagues = Leagues();
        if (!leagues) return false;
        fromCache ? leagues->LoadLeaguesInfoFromFile() : leagues->LoadLeaguesInfo();
        return true;
    };
    hooks.isLeaguesLoaded = [] {
        const LeaguesManager* leagues = Leagues();
        return leagues && leagues->IsLeaguesLoaded;
    };
    hooks.loadSeasons = [](bool fromCache) {
        SeasonsManager* seasons = Seasons();
        if (!seasons) return false;
        fromCache ? seasons->LoadSeasonsInfoFromFile() : seasons->LoadSeasonsInfo();
        return true;
    };
    hooks.isSeasonsLoaded = [] {
        const SeasonsManager* seasons = Seasons();
        return seasons && seasons->IsSeasonsLoaded;
    };
}
