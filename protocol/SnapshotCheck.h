// What a state snapshot may hold, checked before anything trusts it: the match authority checks every
// snapshot a device sends, and a device checks every state it receives before any cap moves. A state
// that fails is refused whole.
//
//   if (std::optional<std::string> why = protocol::Implausible(state, rules)) refuse(*why);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/DataGameFromNet.h"

namespace protocol {

// The pitch the positions are measured on: side 1 attacks the goal at +y, side 2 the one at -y.
inline constexpr float kPitchHalfWidth = 14.14f;
inline constexpr float kPitchHalfLength = 18.35f;
inline constexpr float kGoalHalfWidth = 4.0f;
inline constexpr float kGoalDepth = 3.0f;
// How far outside the walls (or behind the back of a goal) a position may lie: bodies overlap the walls
// a little while they settle.
inline constexpr float kPitchMargin = 2.0f;

inline constexpr int32_t kMaxCapsPerSide = 5;
inline constexpr int32_t kMaxSpellsPerSide = 16;
inline constexpr int32_t kMaxAlteredStates = 6;
// Goals, turn counters and clock values above this cannot come from a match.
inline constexpr int32_t kMaxCount = 1000;
// The turns a state, an ability or a spell lasts: some last for the rest of the match (a sacred area's
// hundred thousand turns, added again at every entry), so only far larger counts are refused.
inline constexpr int32_t kMaxTurns = 100000000;
// A number text longer than this is no position the game wrote.
inline constexpr size_t kMaxNumberText = 24;
// A snapshot text above this is refused unread; a state that passes the checks is always far smaller,
// so a turn state built from it stays well inside any frame limit.
inline constexpr size_t kMaxSnapshotBytes = 32 * 1024;

// What the game data knows: characters and spells are indices into its lists.
struct SnapshotRules {
    int32_t characters = 34;
    int32_t spells = 10;
    int32_t maxLevel = 13;
    // Larger replays of a hit-counting ability would hold a device too long.
    int32_t maxActions = 10000;
};

// Why the state cannot be, or nothing when it can.
[[nodiscard]] std::optional<std::string> Implausible(const DataGameFromNet& state,
                                                     const SnapshotRules& rules);

// The ball in the snapshot lies in (or at the mouth of) the goal that `scorer` (1 or 2) attacks.
[[nodiscard]] bool BallAtGoalOf(const DataGameFromNet& state, int32_t scorer);

// True when the two devices' ends of a shot show the same pitch: the ball and every cap at the same
// place. A cap the other device shows in a goal is left out: only the shooter's device moves such a cap
// out (to a point of its own choosing), the other takes its place from the next turn state.
[[nodiscard]] bool SamePitchAfterShot(const DataGameFromNet& shooter, const DataGameFromNet& other);

}  // namespace protocol
