// The quick-message popup of the friends view, with its close. Not built: its message buttons.
#pragma once

#include "core/PanelTransitions.h"

class PanelMessageFriends : public PanelTransitions {
  public:
    void OnClose() { Hide(); }
};
