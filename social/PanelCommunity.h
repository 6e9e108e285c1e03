// The follow-us rewards popup, as far as the player's level-up popup offers it: an empty popup that gives
// no reward.
#pragma once

#include "core/PanelTransitions.h"

class PanelCommunity : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelCommunity";

    // The popup, created on first use under the menu panel; null when it cannot be made.
    [[nodiscard]] static PanelCommunity* Instance();
    [[nodiscard]] static bool isValid();

    // Shows the popup (its final chest is never opened yet, so it always shows).
    static void ShowCommunity(bool forceShow);
};
