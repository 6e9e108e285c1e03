#include "match/MatchContext.h"

#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"

namespace match {

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

int32_t ProfileWins() {
    const PlayerManager* profile = Profile();
    return profile ? profile->stats_matchs_wins : -1;
}

GameInfoManager* GameData() {
    return GameInfoManager::Instance();
}

}  // namespace match
