// The maths of the scripted first match's two shots on goal, kept apart from its phase script: the snapping
// of a shot into the scoring window of each shot, and the pitch saved before a shot for its retry.
#pragma once

#include <vector>

#include "engine/Math.h"

class PlayerController;

namespace tutorial_match {

enum class ShotWindow { First, Second };

// The shot turned into its scoring window: a shot whose polar angle lies strictly inside a window's range
// leaves at that range's angle with its strength unchanged; any other shot is left as it is.
[[nodiscard]] engine::Vector2 SnapShot(engine::Vector2 shotDirection, ShotWindow window);

// The positions of a side's caps, by element id (a missing cap keeps the origin).
[[nodiscard]] std::vector<engine::Vector3> CapPositions(const PlayerController* side);

}  // namespace tutorial_match
