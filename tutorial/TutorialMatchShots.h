// The maths of the scripted first match's two shots on goal, kept apart from its phase script: the snapping
// of a shot into the scoring window of each shot, and the pitch saved before a shot for its retry.
#pragma once

#include <vector>

#include "engine/Math.h"

class PlayerController;

namespace tutorial_match {

enum class ShotWindow { First, Second };

// The scripted opponent's side and first shot, tuned for this game's pitch. As first written (the side with
// no formation of its own, so formation 0, and the drag (-2.5, 180)), the opponent's cap 4 stands at
// (-3.2, 6.4) and its straight shot passes the ball, which stays on the centre spot behind the player's
// cap 4: no shot of the player's cap 1 can score. In formation 1 the cap stands right above the ball, and the
// drag tilted by 6 degrees leaves the ball just beside the player's cap 4, where cap 1's shots up the pitch
// (past cap 4, not the hint's snapped angles) score; the second shot of the script scores as written.
inline constexpr int kOpponentFormation = 1;
inline constexpr engine::Vector2 kFirstOpponentDrag{19.0f, 179.0f};

// The shot turned into its scoring window: a shot whose polar angle lies strictly inside a window's range
// leaves at that range's angle with its strength unchanged; any other shot is left as it is.
[[nodiscard]] engine::Vector2 SnapShot(engine::Vector2 shotDirection, ShotWindow window);

// The positions of a side's caps, by element id (a missing cap keeps the origin).
[[nodiscard]] std::vector<engine::Vector3> CapPositions(const PlayerController* side);

}  // namespace tutorial_match
