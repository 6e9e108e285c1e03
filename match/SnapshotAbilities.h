// The ability state the match snapshot carries for a cap's character, always on the first of its
// abilities: the immovable turns left, the caps its extra-shot ability shields, the action count of its
// hit-counting ability (and of the stat buff of character 14), and its hologram.
#pragma once

class CapController;
namespace protocol {
struct ElementData;
}

namespace match {

// Writes the cap's ability state into its element.
void WriteAbilityState(const CapController& cap, protocol::ElementData& element);
// Puts the element's ability state on the cap's character; true when that changed the pitch (the devices
// were out of step).
bool ApplyAbilityState(CapController& cap, const protocol::ElementData& element);

}  // namespace match
