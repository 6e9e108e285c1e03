// A profile of a player past the first matches, for demos and test runs (the setting "demoProfile"): made
// in the web service's store once, and found again by its guid on later runs.
#pragma once

#include <cstdint>

#include "platform/Result.h"

namespace webservice {

class WebService;

class DemoProfile {
  public:
    DemoProfile() = delete;

    // The guid the demo player is kept under.
    static constexpr const char* kGuid = "KICKVALE-DEMO-PLAYER";
    static constexpr const char* kNickname = "Demo";
    // Past the scripted first matches (2 wins) and the bot rooms (5 matches).
    static constexpr int kWins = 12;
    static constexpr int kLosses = 8;
    static constexpr int kCups = 480;
    static constexpr int kStadium = 2;

    // The demo player's id: the one saved earlier under kGuid, or a new one.
    [[nodiscard]] static platform::Result<int64_t> Ensure(WebService& service);
};

}  // namespace webservice
