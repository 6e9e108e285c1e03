#include "leagues/LeaguesManager.h"

#include "core/GameManager.h"

const LeaguesManager::League* LeaguesManager::GetLeague(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= leagues.size()) return nullptr;
    return &leagues[static_cast<size_t>(index)];
}

void LeaguesManager::Start() {
    IsLeaguesLoaded = false;
    if (GameManager* gm = GameManager::Instance()) gm->leaguesManager = this;
}
