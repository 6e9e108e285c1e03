// The physics layers the abilities move bodies to, and the pitch's collision pairs for them: a dashing cap
// (19) passes the caps put on the passable layer (24), which still meet the ball and every other cap; a
// lifted ball (13) flies over every cap and still meets the walls and the posts; a cap throwing a boomerang
// (23) lets it out, touching no cap for that moment. The bot's hidden pitch adds the pairs of its twins'
// layers (AbilityBaseIA).
#pragma once

namespace AbilityLayers {

inline constexpr int kCaps1 = 9;
inline constexpr int kCaps2 = 18;
inline constexpr int kLiftedBall = 13;
inline constexpr int kThrowing = 23;
inline constexpr int kDashing = 19;
inline constexpr int kPassable = 24;

// Sets the pairs on the running physics.
void Apply();

}  // namespace AbilityLayers
