#include "rewards/InstallRewardsHooks.h"

#include "core/AnalyticsManager.h"
#include "core/ChestHooks.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "rewards/ChestsManager.h"

void InstallRewardsHooks() {
    core::Startup().persistentParts["rewards"] = [](engine::GameObject& persistent) {
        persistent.AddComponent<ChestsManager>();
    };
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
    AnalyticsManager::hooks().currentChestRewards = [] {
        std::vector<AnalyticsManager::ChestReward> rewards;
        const ChestsManager* manager = ChestsManager::Instance();
        if (manager && manager->currentRewards) {
            for (const RewardChest& reward : *manager->currentRewards)
                rewards.push_back({reward.rewardType, reward.amountReward});
        }
        return rewards;
    };
}
