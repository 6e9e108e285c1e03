#include "leagues/InstallLeagueHooks.h"

#include "core/GameManager.h"
#include "core/LeagueHooks.h"
#include "leagues/LeaguesManager.h"
#include "leagues/SeasonsManager.h"

void InstallLeagueHooks() {
    core::Leagues().divisionCups = [] {
        std::vector<int32_t> cups;
        GameManager* gm = GameManager::Instance();
        if (gm && gm->seasonsManager) {
            for (const Season& season : gm->seasonsManager->seasons) cups.push_back(season.cups);
        }
        return cups;
    };
    core::Leagues().leagueFrame = [](int32_t idLeague) -> std::optional<core::LeagueFrame> {
        GameManager* gm = GameManager::Instance();
        const LeaguesManager* leagues = gm ? gm->leaguesManager.get() : nullptr;
        const LeaguesManager::League* league = leagues ? leagues->GetLeague(idLeague) : nullptr;
        if (!league) return std::nullopt;
        return core::LeagueFrame{league->rangeInternal, league->rangeExternal};
    };
}
