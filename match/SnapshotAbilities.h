// The ability state the match snapshot carries for a cap's character, always on the first of its
// abilities: the immovable turns left, the caps its extra-shot ability shields, the action count of its
// hit-counting ability (and of the stat buff of character 14), and its hologram.
#pragma once

#include <cstdint>

class CapController;
namespace protocol {
struct ElementData;
}

namespace match {

// The most actions a received snapshot may make a hit-counting ability replay: far beyond what a match
// can count, and small enough that a bad count cannot hold the device while it replays.
inline constexpr int32_t kMaxReplayedActions = 10000;

// Whether the element's ability state can be applied; a snapshot with one that cannot is refused whole.
[[nodiscard]] bool AbilityStateInRange(const protocol::ElementData& element);
// Writes the cap's ability state into its element.
void WriteAbilityState(const CapController& cap, protocol::ElementData& element);
// Puts the element's ability state on the cap's character; true when that changed the pitch (the devices
// were out of step).
bool ApplyAbilityState(CapController& cap, const protocol::ElementData& element);

}  // namespace match
