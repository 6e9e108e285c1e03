// The rewarded-video ad mediation SDK as the game sees it: initialisation with the game's application
// key, whether a rewarded video is available, showing the video of a named placement, and the notices
// show failed, opened, clicked, closed and rewarded, delivered on the main thread to every listener.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct AdNotices {
    std::function<void(int code, const std::string& description)> showFailed;
    std::function<void()> opened;
    std::function<void(const std::string& placement)> clicked;
    std::function<void()> closed;
    std::function<void(const std::string& placement)> rewarded;
};

class AdSdk {
  public:
    virtual ~AdSdk() = default;
    // The SDK installed as a system of the running engine, or null when there is none.
    [[nodiscard]] static AdSdk* Installed();

    virtual void ValidateIntegration() = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    // Listeners get the notices until removed; the returned number removes them.
    virtual int AddListener(AdNotices notices) = 0;
    virtual void RemoveListener(int listener) = 0;
};

}  // namespace platform
