// What the loading routine needs of the chest table in rewards/: its two loaders and whether a table is
// in place. rewards/ fills the hooks at start-up (InstallRewardsHooks); while they are empty the step logs
// "not available" and returns at once.
#pragma once

#include <functional>

#include "engine/Routine.h"

namespace core {

struct ChestHooks {
    // ChestsManager.LoadChestInfoFromFile and LoadChestInfo; each answers false when there is no manager.
    std::function<bool()> loadChestInfoFromFile;
    std::function<bool()> loadChestInfo;
    std::function<bool()> isChestsLoaded;
};

ChestHooks& Chests();

// The loading routine's chest step: the table from the device's copy when the stored data version is
// current (cacheIsCurrent), else afresh; then waits frame by frame until the table is loaded. Returns at
// once when there is no chest manager.
engine::Routine LoadChestTable(bool cacheIsCurrent);

// Whether the chest manager has a table in place; false without one.
[[nodiscard]] bool IsChestsLoaded();

}  // namespace core
