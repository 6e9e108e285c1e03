// An ad SDK whose videos the test answers: every shown video goes to `onShow` with its kind and an answer
// that sends the reward notice (when watched) and then the close, as the SDK would. Install it in the
// engine before the ads director is enabled.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Structs.h"
#include "engine/Engine.h"
#include "platform/AdSdk.h"

namespace testing_support {

class ScriptedAds final : public engine::EngineSystem, public platform::AdSdk {
  public:
    std::function<void(Structs::VideoType type, std::function<void(bool watched)> answer)> onShow;
    bool available = true;

    void ValidateIntegration() override {}
    void Init(std::string_view) override {}
    void ShouldTrackNetworkState(bool) override {}
    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo(std::string_view placement) override {
        Structs::VideoType type = Structs::VideoType::cardShop;
        for (int32_t v = 0; v <= 8; ++v) {
            if (Structs::ToString(static_cast<Structs::VideoType>(v)) == placement)
                type = static_cast<Structs::VideoType>(v);
        }
        const std::string name(placement);
        if (onShow)
            onShow(type, [this, name](bool watched) {
                for (auto& [id, n] : listeners_)
                    if (watched && n.rewarded) n.rewarded(name);
                for (auto& [id, n] : listeners_)
                    if (n.closed) n.closed();
            });
    }
    int AddListener(platform::AdNotices notices) override {
        listeners_[next_] = std::move(notices);
        return next_++;
    }
    void RemoveListener(int listener) override { listeners_.erase(listener); }

  private:
    std::map<int, platform::AdNotices> listeners_;
    int next_ = 1;
};

}  // namespace testing_support
