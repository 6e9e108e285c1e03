// The inbox of the player's mails. Only what the profile screen calls exists so far.
#pragma once

#include "engine/Component.h"

class PanelMails : public engine::Component {
  public:
    // Builds the inbox list of the player's mails (not built yet: the list stays empty).
    void Setup();
};
