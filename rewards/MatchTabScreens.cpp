// The career screen and the reward calendar: what exists of them so far.
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "match/PanelMatch.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/PanelCareer.h"

namespace {
engine::Ref<PanelCareer> career;
engine::Ref<DailyRewardManager> daily;
const bool kReset = engine::OnProcessReset([] {
    career = nullptr;
    daily = nullptr;
});
}  // namespace

PanelCareer* PanelCareer::Instance() {
    if (career) return career.get();
    if (!engine::Resources::HasTemplate(kTemplatePath)) return nullptr;
    PanelMatch* tab = PanelMatch::Instance();
    return CreateOnFirstUse(career, kTemplatePath, tab ? tab->gameObject() : nullptr);
}

bool PanelCareer::isValid() {
    return static_cast<bool>(career);
}

void PanelCareer::Awake() {
    if (!career) career = this;
}

void PanelCareer::OnDestroy() {
    if (career.get() == this) career = nullptr;
}

void PanelCareer::Setup() {
    engine::Log::Warning("PanelCareer: the career screen is not built");
}

engine::Routine PanelCareer::UpdateCompleteCareerRewards() {
    co_return;
}

DailyRewardManager* DailyRewardManager::Instance() {
    return daily.get();
}

void DailyRewardManager::Awake() {
    if (!daily) daily = this;
}

void DailyRewardManager::OnDestroy() {
    if (daily.get() == this) daily = nullptr;
}

void DailyRewardManager::CheckReward() {
    engine::Log::Warning("DailyRewardManager: the reward calendar is not built");
}
