// The popup that offers a reward for a rewarded video after a match and around chests. Only the chest
// evolution offer of the match tab and the goals chest's refill offer exist so far, and they are never
// shown: as for a player the popup is not offered to, the close action runs at once and the match tab's
// popup mark is set.
#pragma once

#include <functional>

#include "core/PanelTransitions.h"

class PanelPopup : public PanelTransitions {
  public:
    // The offer to turn the Silver chest just won into a Gold chest by a video.
    virtual void ShowEvolveChestEndMatch(std::function<void()> videoReward, std::function<void()> close);
    // The offer to end the goals chest's rest by a video (text "VideoGoalChest", video kind
    // refreshGoalSafe).
    virtual void ShowGoalChest(std::function<void()> videoReward, std::function<void()> close);

    // What the offers do, as their popups have no contents; also what the match tab does when the
    // menu has no such popup.
    static void NotShown(const std::function<void()>& close);
};
