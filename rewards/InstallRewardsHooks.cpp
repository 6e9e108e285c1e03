#include "rewards/InstallRewardsHooks.h"

#include "core/ChestHooks.h"
#include "rewards/ChestsManager.h"

void InstallRewardsHooks() {
    core::ChestHooks& chests = core::Chests();
    chests.loadChestInfoFromFile = [] {
        ChestsManager* manager = ChestsManager::Instance();
        if (manager) manager->LoadChestInfoFromFile();
        return manager != nullptr;
    };
    chests.loadChestInfo = [] {
        ChestsManager* manager = ChestsManager::Instance();
        if (manager) manager->LoadChestInfo();
        return manager != nullptr;
    };
    chests.isChestsLoaded = [] {
        const ChestsManager* manager = ChestsManager::Instance();
        return manager && manager->IsChestsLoaded;
    };
}
