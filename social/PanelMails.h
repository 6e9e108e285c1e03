// The inbox of the player's mails, as the profile screen calls it.
#pragma once

#include "engine/Component.h"

class PanelMails : public engine::Component {
  public:
    // Builds the inbox list of the player's mails; no mails are loaded, so the list stays empty.
    void Setup();
};
