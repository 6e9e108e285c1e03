// The reward calendar: what exists of it so far.
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "rewards/DailyRewardManager.h"

namespace {
engine::Ref<DailyRewardManager> daily;
const bool kReset = engine::OnProcessReset([] { daily = nullptr; });
}  // namespace

DailyRewardManager* DailyRewardManager::Instance() {
    return daily.get();
}

void DailyRewardManager::Awake() {
    // The first component to wake keeps the slot and a later one leaves it alone; OnDestroy clears
    // it only for its holder, so a duplicate's end cannot unseat the first.
    if (!daily) daily = this;
}

void DailyRewardManager::OnDestroy() {
    if (daily.get() == this) daily = nullptr;
}

void DailyRewardManager::CheckReward() {
    engine::Log::Warning("DailyRewardManager: the reward calendar is not built");
}
