/*
 * Draws one calendar day in one of three states and passes its tap to the manager. Each state
 * setter applies its look and then sets the collider, glow, check mark and pulse together, so a
 * slot can go from any state to any other. The collider is on only in the claimable state.
 */
#include "rewards/DailyRewardSlot.h"

#include <string>

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "pitch/FXBarFull.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/TimedRewards.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// The pulse of a claimable slot: a punch of 0.2 for 0.4 s, then 0.5 s of rest, again and again.
constexpr float kPulsePunch = 0.2f;
constexpr float kPulseTime = 0.4f;
constexpr float kPulseRest = 0.5f;

}  // namespace

void DailyRewardSlot::OnClick() {
    // Switched off before the claim goes out, so a quick second tap does not reach this slot while
    // the panel is hiding.
    if (claimCollider) claimCollider->SetEnabled(false);
    if (DailyRewardManager* manager = dailyRewardManager.get()) manager->ClaimReward(id);
}

void DailyRewardSlot::SetLook(const Look& look) {
    if (slot) slot->spriteName(look.slotSprite);
    if (dayBackground) {
        dayBackground->spriteName(look.dayBackgroundSprite);
        dayBackground->color(look.dayBackgroundColor);
    }
    if (dayLab) {
        std::string text = CorvathUtils::GetTextFromSmartLoc("DailyRewardDay");
        const std::string day = std::to_string(id + 1);
        // Each # becomes the day number: for id 2, "Day #" reads "Day 3". The search goes on after
        // the inserted digits, so it does not read them again.
        for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + day.size()))
            text.replace(at, 1, day);
        dayLab->text(text);
    }
}

void DailyRewardSlot::SetClaiming() {
    SetLook(lookClaiming);
    if (claimCollider) claimCollider->SetEnabled(true);
    timed_rewards::SetGlow(fXBarFull.get(), true);
    if (iconClaimed) iconClaimed->SetActive(false);
    // The manager sets the state on every opening, so a pulse already running is kept and no
    // second one is stacked on it.
    if (pulse_.IsActive()) return;
    engine::GameObject* go = gameObject();
    go->SetLocalScale(engine::Vector3::one());
    pulse_ = engine::Tweens::Sequence();
    pulse_.Append(engine::DOPunchScale(go, engine::Vector3(kPulsePunch, kPulsePunch, kPulsePunch), kPulseTime,
                                       1, 1.0f));
    pulse_.AppendInterval(kPulseRest);
    // A loop count of -1 repeats without end, one round lasting 0.4 + 0.5 = 0.9 s, until StopPulse
    // or OnDestroy kills it.
    pulse_.SetLoops(-1);
    pulse_.SetTarget(go);
}

void DailyRewardSlot::SetClaimed() {
    SetLook(lookClaimed);
    if (claimCollider) claimCollider->SetEnabled(false);
    timed_rewards::SetGlow(fXBarFull.get(), false);
    if (iconClaimed) iconClaimed->SetActive(true);
    StopPulse();
}

void DailyRewardSlot::SetClaimOtherDay() {
    SetLook(lookClaimOtherDay);
    if (claimCollider) claimCollider->SetEnabled(false);
    timed_rewards::SetGlow(fXBarFull.get(), false);
    if (iconClaimed) iconClaimed->SetActive(false);
    StopPulse();
}

bool DailyRewardSlot::isPulsing() const {
    return pulse_.IsActive();
}

void DailyRewardSlot::StopPulse() {
    if (pulse_.IsActive()) pulse_.Kill();
    // A pulse killed halfway through leaves the slot enlarged, so the scale is put back to one.
    if (gameObject()) gameObject()->SetLocalScale(engine::Vector3::one());
}

void DailyRewardSlot::OnDestroy() {
    pulse_.Kill();
}
