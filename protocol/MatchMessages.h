// The messages of a match inside a room, shared by the game and the room's match authority: the event
// codes, each event's payload layout (WireFormat: little-endian numbers, one-byte booleans, strings with a
// varint length) and the remote calls with their arguments.
//
// Decoding is all or nothing: a payload is read to its end before anything is handed out, and a short
// payload, bytes left over, a count above its bound or a number that is not finite refuse it whole.
//
//   std::string bytes = protocol::Encode(protocol::SummonEvent{2, 7, 3});   // 02 00 00 00 07 00 ...
//   protocol::SummonEvent back;
//   if (protocol::Decode(bytes, back)) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/RoomValue.h"

namespace protocol {

// Event codes. Sent by the devices: Joined, Ready, Shot, EndShot, Summon, Goal, LeavePractice. Sent by
// the match authority: Start, TurnState, TimeUp, AskReady, FinalScore, RejoinState, Clock (and CapInfo,
// Text, which devices read and ignore).
namespace MatchEvent {
inline constexpr uint8_t kJoined = 1;
inline constexpr uint8_t kStart = 2;
inline constexpr uint8_t kReady = 3;
inline constexpr uint8_t kTurnState = 4;
inline constexpr uint8_t kTimeUp = 5;
inline constexpr uint8_t kShot = 7;
inline constexpr uint8_t kEndShot = 8;
inline constexpr uint8_t kAskReady = 9;
inline constexpr uint8_t kSummon = 10;
inline constexpr uint8_t kCapInfo = 12;
inline constexpr uint8_t kGoal = 13;
inline constexpr uint8_t kFinalScore = 14;
inline constexpr uint8_t kLeavePractice = 15;
inline constexpr uint8_t kRejoinState = 16;
inline constexpr uint8_t kClock = 17;
inline constexpr uint8_t kText = 99;

// The codes only the match authority may send.
[[nodiscard]] constexpr bool IsAuthorityCode(uint8_t code) {
    return code == kStart || code == kTurnState || code == kTimeUp || code == kAskReady ||
           code == kFinalScore || code == kRejoinState || code == kClock;
}
}  // namespace MatchEvent

// Bounds of the shot's lists: a shot carrying more is refused.
inline constexpr int32_t kMaxExtraForces = 32;
inline constexpr int32_t kMaxDefenseMoves = 16;

// 7: int32 cap; float x, y; int32 n; n × (int32 player, int32 cap, float x, float y); int32 m;
// m × (int32 cap, float x, float y). 20 + 16n + 12m bytes.
struct ShotEvent {
    struct ExtraForce {
        int32_t player = 0;
        int32_t cap = 0;
        Vec2 force;
        friend bool operator==(const ExtraForce&, const ExtraForce&) = default;
    };
    struct DefenseMove {
        int32_t cap = 0;
        Vec2 move;
        friend bool operator==(const DefenseMove&, const DefenseMove&) = default;
    };
    int32_t cap = 0;
    Vec2 direction;
    std::vector<ExtraForce> extraForces;
    std::vector<DefenseMove> defenseMoves;
    friend bool operator==(const ShotEvent&, const ShotEvent&) = default;
};

// 10: int32 cap, int32 character, int32 level.
struct SummonEvent {
    int32_t cap = 0;
    int32_t character = 0;
    int32_t level = 0;
    friend bool operator==(const SummonEvent&, const SummonEvent&) = default;
};

// 8: bool (the sender's turn, or a bot match), string snapshot.
struct EndShotEvent {
    bool shooterOrBot = false;
    std::string snapshot;
    friend bool operator==(const EndShotEvent&, const EndShotEvent&) = default;
};

// 13: bool (player 1 scored), bool (the goal does not count), int32 global turn, string snapshot.
struct GoalEvent {
    bool player1Scored = false;
    bool invalid = false;
    int32_t globalTurn = 0;
    std::string snapshot;
    friend bool operator==(const GoalEvent&, const GoalEvent&) = default;
};

// 15: bool, always true.
struct LeavePracticeEvent {
    bool leave = true;
    friend bool operator==(const LeavePracticeEvent&, const LeavePracticeEvent&) = default;
};

// 4: string snapshot (may be empty).
struct TurnStateEvent {
    std::string snapshot;
    friend bool operator==(const TurnStateEvent&, const TurnStateEvent&) = default;
};

// 14: int32 player-1 goals, int32 player-2 goals.
struct FinalScoreEvent {
    int32_t player1Goals = 0;
    int32_t player2Goals = 0;
    friend bool operator==(const FinalScoreEvent&, const FinalScoreEvent&) = default;
};

// 16: int32 player number, string snapshot.
struct RejoinStateEvent {
    int32_t player = 0;
    std::string snapshot;
    friend bool operator==(const RejoinStateEvent&, const RejoinStateEvent&) = default;
};

// 17: int16 seconds left in the turn.
struct ClockEvent {
    int16_t seconds = 0;
    friend bool operator==(const ClockEvent&, const ClockEvent&) = default;
};

[[nodiscard]] std::string Encode(const ShotEvent& event);
[[nodiscard]] std::string Encode(const SummonEvent& event);
[[nodiscard]] std::string Encode(const EndShotEvent& event);
[[nodiscard]] std::string Encode(const GoalEvent& event);
[[nodiscard]] std::string Encode(const LeavePracticeEvent& event);
[[nodiscard]] std::string Encode(const TurnStateEvent& event);
[[nodiscard]] std::string Encode(const FinalScoreEvent& event);
[[nodiscard]] std::string Encode(const RejoinStateEvent& event);
[[nodiscard]] std::string Encode(const ClockEvent& event);

// False (out unchanged) unless the payload is exactly one well-formed event of the type.
[[nodiscard]] bool Decode(std::string_view payload, ShotEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, SummonEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, EndShotEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, GoalEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, LeavePracticeEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, TurnStateEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, FinalScoreEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, RejoinStateEvent& out);
[[nodiscard]] bool Decode(std::string_view payload, ClockEvent& out);

// ---- remote calls, to the other player of the room by name ----

namespace MatchCall {
inline constexpr const char* kUpdateAim = "UpdateAim";
inline constexpr const char* kCancelDragDirection = "CancelDragDirection";
inline constexpr const char* kCastSpell = "CastSpell";
inline constexpr const char* kMoveDefense = "MoveDefense";
inline constexpr const char* kSendExpression = "SendExpression";
}  // namespace MatchCall

// Gesture phases of an aim.
namespace AimPhase {
inline constexpr int32_t kStarted = 1;
inline constexpr int32_t kMoved = 2;
inline constexpr int32_t kEnded = 3;
}  // namespace AimPhase

// "UpdateAim": int phase, int cap, vector start, vector current.
struct UpdateAimCall {
    int32_t phase = 0;
    int32_t cap = 0;
    Vec2 start;
    Vec2 current;
    friend bool operator==(const UpdateAimCall&, const UpdateAimCall&) = default;
};
// "CancelDragDirection": int cap.
struct CancelDragDirectionCall {
    int32_t cap = 0;
    friend bool operator==(const CancelDragDirectionCall&, const CancelDragDirectionCall&) = default;
};
// "CastSpell": int spell id, vector position, string target caps ("p#cap" joined by "$"), int level.
struct CastSpellCall {
    int32_t spell = 0;
    Vec2 position;
    std::string targets;
    int32_t level = 0;
    friend bool operator==(const CastSpellCall&, const CastSpellCall&) = default;
};
// "MoveDefense": int cap, vector direction.
struct MoveDefenseCall {
    int32_t cap = 0;
    Vec2 direction;
    friend bool operator==(const MoveDefenseCall&, const MoveDefenseCall&) = default;
};
// "SendExpression": int emote id.
struct SendExpressionCall {
    int32_t emote = 0;
    friend bool operator==(const SendExpressionCall&, const SendExpressionCall&) = default;
};

[[nodiscard]] std::vector<RoomValue> Arguments(const UpdateAimCall& call);
[[nodiscard]] std::vector<RoomValue> Arguments(const CancelDragDirectionCall& call);
[[nodiscard]] std::vector<RoomValue> Arguments(const CastSpellCall& call);
[[nodiscard]] std::vector<RoomValue> Arguments(const MoveDefenseCall& call);
[[nodiscard]] std::vector<RoomValue> Arguments(const SendExpressionCall& call);

// False (out unchanged) unless the arguments are exactly the call's, in number, order and type, with
// finite vectors.
[[nodiscard]] bool Decode(const std::vector<RoomValue>& args, UpdateAimCall& out);
[[nodiscard]] bool Decode(const std::vector<RoomValue>& args, CancelDragDirectionCall& out);
[[nodiscard]] bool Decode(const std::vector<RoomValue>& args, CastSpellCall& out);
[[nodiscard]] bool Decode(const std::vector<RoomValue>& args, MoveDefenseCall& out);
[[nodiscard]] bool Decode(const std::vector<RoomValue>& args, SendExpressionCall& out);

}  // namespace protocol
