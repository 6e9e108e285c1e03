#include "leagues/InstallLeagueHooks.h"

#include "core/GameManager.h"
#include "core/LeagueHooks.h"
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
}
