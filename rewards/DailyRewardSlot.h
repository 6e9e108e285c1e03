// One day of the daily reward calendar: its look (claimed, claimable or a later day) and the tap that
// claims it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class DailyRewardManager;
class FXBarFull;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIBoxCollider;
}

class DailyRewardSlot : public engine::Component {
  public:
    // The look of one state: the slot's sprite, the day background's sprite and colour.
    struct Look {
        std::string slotSprite;
        std::string dayBackgroundSprite;
        engine::Color dayBackgroundColor = engine::Color::white();
    };

    // 0 to 6: the day is id + 1.
    int32_t id = 0;
    engine::Ref<DailyRewardManager> dailyRewardManager;
    engine::Ref<UISpriteMOD> slot;
    engine::Ref<UILabelMOD> dayLab;
    engine::Ref<UILabelMOD> amountLab;
    engine::Ref<UISpriteMOD> dayBackground;
    engine::Ref<engine::UIBoxCollider> claimCollider;
    engine::Ref<FXBarFull> fXBarFull;
    engine::Ref<engine::GameObject> iconClaimed;
    Look lookClaimed;
    Look lookClaiming;
    Look lookClaimOtherDay;

    // The tap on a claimable slot.
    void OnClick();
    void SetClaiming();
    void SetClaimed();
    void SetClaimOtherDay();

    // The pulse of a claimable slot runs.
    [[nodiscard]] bool isPulsing() const;

    void OnDestroy() override;

  private:
    void SetLook(const Look& look);
    void StopPulse();

    engine::Sequence pulse_;
};
