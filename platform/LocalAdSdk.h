// The local rewarded-video SDK: a video shown plays for a set time of game time, then closes, with its
// reward notice a set time before or after the close (or none, as when the player skips it), or fails
// to show. Installed as an engine system; notices are delivered in its update stage on the main thread,
// so tests drive them with the manual clock, or send them by hand with the Send calls.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/AdSdk.h"

namespace platform {

class LocalAdSdk final : public engine::EngineSystem, public AdSdk {
  public:
    // What a shown video does.
    struct Script {
        enum class Ending { Watched, Skipped, ShowFailed, Manual };
        Ending ending = Ending::Watched;
        // From the show to the opened notice, and from the opened notice to the closed one (seconds).
        double openDelay = 0.1;
        double length = 2.0;
        // For a watched video: the reward notice's time from the close (negative: before it).
        double rewardOffset = -0.1;
    };

    LocalAdSdk() = default;

    // ---- AdSdk ----
    void ValidateIntegration() override {}
    void Init(std::string_view appKey) override;
    void ShouldTrackNetworkState(bool track) override { trackNetwork_ = track; }
    [[nodiscard]] bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(std::string_view placement) override;
    int AddListener(AdNotices notices) override;
    void RemoveListener(int listener) override;

    // ---- what tests set and read ----
    void SetAvailable(bool available) { available_ = available; }
    // Available from that much game time on (counted from this call).
    void SetAvailableAfter(double seconds);
    void SetScript(const Script& script) { script_ = script; }
    [[nodiscard]] const std::vector<std::string>& Shown() const { return shown_; }
    [[nodiscard]] const std::string& AppKey() const { return appKey_; }
    [[nodiscard]] bool Initialised() const { return initialised_; }
    [[nodiscard]] bool TracksNetwork() const { return trackNetwork_; }
    [[nodiscard]] size_t Listeners() const { return listeners_.size(); }
    // Notices sent now, as the SDK would send them.
    void SendShowFailed(int code, const std::string& description);
    void SendOpened();
    void SendClicked(const std::string& placement);
    void SendClosed();
    void SendRewarded(const std::string& placement);

    // ---- engine::EngineSystem ----
    void Update(float dt) override;

  private:
    struct Pending {
        double at;
        std::function<void()> send;
    };
    template <class F>
    void Each(F&& f);

    bool available_ = true;
    std::optional<double> availableAt_;
    double now_ = 0.0;
    Script script_;
    std::string appKey_;
    bool initialised_ = false;
    bool trackNetwork_ = false;
    std::vector<std::string> shown_;
    std::vector<Pending> pending_;
    std::map<int, AdNotices> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
