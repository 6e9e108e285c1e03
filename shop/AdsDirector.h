// Rewarded videos: the one way the game shows a video. ShowAd mutes the game, covers the screen, waits up
// to 5 s for a video from the ad SDK, shows it under the placement named after its kind, and runs the
// caller's action only when the video was watched to its reward (the reward notice before the close or
// within 1 s after it). Every outcome is one "ad_view" event: 1 rewarded, -1 skipped, 0 no video.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Structs.h"
#include "engine/Component.h"

class AdsDirector : public engine::Component {
  public:
    AdsDirector() { EnableTicks(engine::kTickUpdate); }

    // An advert is on screen; the game manager does not restart on return from the background meanwhile.
    bool isShowingAd = false;

    // Registers itself in the game manager and initialises the SDK with the "adsAppKey" setting.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { DoUpdate(); }

    // Shows a rewarded video of that kind; onReward runs, on a later frame, only when it was watched to
    // its reward.
    void ShowAd(Structs::VideoType type, std::function<void()> onReward);
    // A screen offers a video of that kind (only a log line).
    void PrepareRewardRequest(Structs::VideoType type);
    // Once a frame: the end of a closed video and the two timers.
    void DoUpdate();

    // The placement (and analytics name) of a kind: its enumerator name.
    [[nodiscard]] static std::string Placement(Structs::VideoType type) { return Structs::ToString(type); }

  private:
    void ContinueWaiting();
    void NoVideo();
    void OnClosed();
    void OnRewarded();
    void StageAnalytics(Structs::VideoType type);
    void RecordAdView(int32_t result);
    static void ShowOverlay(Structs::VideoType type);
    static void HideOverlays();

    std::function<void()> finishCallback;
    bool adsFinished = false;
    bool adRewarded = false;
    bool adSkipped = false;
    // A video handed to the SDK whose outcome is not handled yet; notices outside it are stale.
    bool videoInFlight = false;
    // Seconds left of the skip timer, while it runs.
    std::optional<float> waitSkipRoutine;
    // Seconds waited for a video, while waiting.
    std::optional<float> waiting;
    Structs::VideoType adType = Structs::VideoType::cardShop;
    int listener = 0;
};
