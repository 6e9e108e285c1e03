// The seven-day reward calendar. Only what the match tab calls exists so far.
#pragma once

#include "engine/Component.h"

class DailyRewardManager : public engine::Component {
  public:
    // The calendar of the running game; null until one wakes.
    [[nodiscard]] static DailyRewardManager* Instance();

    // Discovers the day's reward and shows the calendar when one waits (not built yet).
    void CheckReward();

    void Awake() override;
    void OnDestroy() override;
};
