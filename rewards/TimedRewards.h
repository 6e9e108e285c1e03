// Helpers of the rewards that come back with time (free and goals chests, the daily shop): the time left
// until a moment of the server clock, and the full-bar glow of a widget that is ready.
#pragma once

#include <chrono>
#include <string>

#include "core/CorvathUtils.h"

class FXBarFull;
namespace engine {
class GameObject;
class UIAtlas;
}  // namespace engine

namespace timed_rewards {

// From the server clock's now until `moment`; zero or less once it has passed.
[[nodiscard]] CorvathUtils::TimeSpan TimeLeft(std::chrono::system_clock::time_point moment);

// Plays or stops the glow (none: nothing).
void SetGlow(FXBarFull* glow, bool playing);

// A glow of `sprite` that runs along the bottom of a widget `width` wide, at height y.
FXBarFull* AddGlowBar(engine::GameObject* widget, engine::UIAtlas* atlas, const std::string& sprite,
                      int width, float y);

}  // namespace timed_rewards
