// The game core's hooks filled as the program fills them at start-up, for fixtures of game code.
// Header-only: only the test programs that link the game include it.
#pragma once

#include "leagues/InstallLeagueHooks.h"
#include "match/InstallMatchHooks.h"
#include "rewards/InstallRewardsHooks.h"
#include "shop/InstallShopHooks.h"
#include "social/InstallSocialHooks.h"
#include "ui/InstallUiHooks.h"

namespace testing_support {

inline void InstallGameHooks() {
    InstallMatchHooks();
    InstallShopHooks();
    InstallSocialHooks();
    InstallLeagueHooks();
    InstallRewardsHooks();
    InstallUiHooks();
}

}  // namespace testing_support
