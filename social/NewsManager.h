// The news service of the menu: the flag the match tab's news badge reads. No news is loaded, so the
// flag stays down.
#pragma once

#include "engine/Component.h"

class NewsManager : public engine::Component {
  public:
    // News the player has not read yet.
    bool hasNewNews = false;
};
