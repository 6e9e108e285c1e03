// One reward of a rolled chest: coins, gems or a stack of one card. The list of a roll is shared between
// the chest table (ChestsManager::currentRewards) and the opening show, and the change card edits its
// entries in place.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Structs.h"

class RewardChest {
  public:
    RewardChest() = default;
    // Coins or gems.
    RewardChest(Structs::RewardType type, int32_t amount) : rewardType(type), amountReward(amount) {}
    // A stack of one card.
    RewardChest(int32_t idCard, int32_t amount, bool isNew)
        : rewardType(Structs::RewardType::Card), idCard(idCard), amountReward(amount), isNewCard(isNew) {}

    Structs::RewardType rewardType = Structs::RewardType::Coins;
    int32_t idCard = 0;  // 0 for coins and gems
    int32_t amountReward = 0;
    bool isNewCard = false;  // rolled as the rarity's new card of the chest

    bool operator==(const RewardChest&) const = default;
};

// The rewards of one roll, shared by whoever shows or changes them.
using RewardList = std::shared_ptr<std::vector<RewardChest>>;
