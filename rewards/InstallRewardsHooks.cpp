/*
 * Connects the core's hook tables to the chest manager and the reward panels by storing lambdas in
 * them. Nothing is looked up at install time: each lambda asks for its manager or panel when it is
 * called, so the hooks can be set before those objects exist. The new-card hooks share one flag
 * that tells the chest show whether a panel counts as open.
 */
#include "rewards/InstallRewardsHooks.h"

#include <memory>

#include "core/AnalyticsManager.h"
#include "core/ChestHooks.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "rewards/ChestsManager.h"
#include "rewards/PanelNewCharacter.h"
#include "rewards/PanelOpenChest.h"

void InstallRewardsHooks() {
    core::Startup().persistentParts["rewards"] = [](engine::GameObject& persistent) {
        persistent.AddComponent<ChestsManager>();
    };
    core::ChestHooks& chests = core::Chests();
    // The result tells whether there was a manager to ask, not whether the load succeeded;
    // isChestsLoaded answers that separately.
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
    // A closed panel fades out; the show's next tap must not see it as still open.
    auto open = std::make_shared<bool>(false);
    PanelOpenChest::NewCardPanels& panels = PanelOpenChest::newCardPanels();
    // The flag rises only when a panel was there to open, so a missing panel does not hold up the
    // show. Each lambda holds a share of it, which keeps it alive after this function returns.
    panels.showCharacter = [open](const CardPlayer& card, bool legendary) {
        if (PanelNewCharacter* panel = PanelNewCharacter::Instance()) {
            panel->isLegendary = legendary;
            panel->Open(card);
            *open = true;
        }
    };
    panels.showSpell = [open](const CardPlayer&) {
        if (PanelNewSpell* panel = PanelNewSpell::Instance()) {
            panel->Open();
            *open = true;
        }
    };
    panels.isShowing = [open] { return *open; };
    panels.close = [open] {
        *open = false;
        // Either panel may be the open one, so both are tried, and one that is not showing is left
        // alone.
        if (PanelNewCharacter::isValid() && PanelNewCharacter::Instance()->isShowing)
            PanelNewCharacter::Instance()->Close();
        if (PanelNewSpell::isValid() && PanelNewSpell::Instance()->isShowing)
            PanelNewSpell::Instance()->Close();
    };
    AnalyticsManager::hooks().currentChestRewards = [] {
        // Copies type and amount in the order of the rewards; without a manager or current rewards
        // the list stays empty.
        std::vector<AnalyticsManager::ChestReward> rewards;
        const ChestsManager* manager = ChestsManager::Instance();
        if (manager && manager->currentRewards) {
            for (const RewardChest& reward : *manager->currentRewards)
                rewards.push_back({reward.rewardType, reward.amountReward});
        }
        return rewards;
    };
}
