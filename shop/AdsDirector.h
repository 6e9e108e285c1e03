// Rewarded videos. The ads SDK is not connected yet; the state the game core reads exists.
#pragma once

#include "engine/Component.h"

class AdsDirector : public engine::Component {
  public:
    // An advert is on screen; the game manager does not restart on return from the background meanwhile.
    bool isShowingAd = false;

    // Registers itself in the game manager when it starts.
    void Start() override;
};
