// Rewarded videos: a video is shown through `rewardedVideo`, which the ad service stand-in (or a test)
// installs; without it no video is available and nothing is rewarded.
#pragma once

#include <functional>

#include "core/Structs.h"
#include "engine/Component.h"

class AdsDirector : public engine::Component {
  public:
    // An advert is on screen; the game manager does not restart on return from the background meanwhile.
    bool isShowingAd = false;
    // Shows a video of the placement and reports, on the main thread, whether it was watched to its reward.
    std::function<void(Structs::VideoType type, std::function<void(bool rewarded)> done)> rewardedVideo;

    // Registers itself in the game manager when it starts.
    void Start() override;

    // Shows a rewarded video of that kind; onReward runs only when it was watched to its reward.
    void ShowAd(Structs::VideoType type, std::function<void()> onReward);
    // A screen offers a video of that kind (only a log line).
    void PrepareRewardRequest(Structs::VideoType type);
};
