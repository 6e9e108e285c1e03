// The quick-message popup of the friends view. So far only its close.
#pragma once

#include "core/PanelTransitions.h"

class PanelMessageFriends : public PanelTransitions {
  public:
    void OnClose() { Hide(); }
};
