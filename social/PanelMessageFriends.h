// The quick-message popup of the friends view, with its close; it has no message buttons.
#pragma once

#include "core/PanelTransitions.h"

class PanelMessageFriends : public PanelTransitions {
  public:
    void OnClose() { Hide(); }
};
