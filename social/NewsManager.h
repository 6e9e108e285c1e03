// The news service of the menu. Only the flag the match tab's news badge reads exists so far: nothing
// loads the news yet.
#pragma once

#include "engine/Component.h"

class NewsManager : public engine::Component {
  public:
    // News the player has not read yet.
    bool hasNewNews = false;
};
