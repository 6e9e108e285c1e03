// Error codes of the room service's failed operations, as clients test for them.
#pragma once

#include <cstdint>

namespace protocol::RoomErrors {

// The frame was well formed but the operation makes no sense (a bad option, a room name too long).
inline constexpr int32_t kInvalidOperation = -2;
// The operation is not allowed in the connection's state (an event outside a room, a create inside one).
inline constexpr int32_t kNotAllowedNow = -3;
// The filter of a random join is not one the lobby accepts.
inline constexpr int32_t kBadFilter = -4;
// The client's game version is not the one the service serves.
inline constexpr int32_t kVersionRefused = 32767;
inline constexpr int32_t kRoomNameTaken = 32766;
inline constexpr int32_t kRoomFull = 32765;
inline constexpr int32_t kRoomClosed = 32764;
inline constexpr int32_t kNoMatchFound = 32760;
inline constexpr int32_t kNoSuchRoom = 32758;
// A room asked for a plugin the service does not have.
inline constexpr int32_t kPluginMismatch = 32751;
// The same user already holds a seat in the room.
inline constexpr int32_t kAlreadyJoined = 32750;
// A rejoin whose seat is not kept (never held, expired, or the token does not match).
inline constexpr int32_t kSeatNotKept = 32748;

}  // namespace protocol::RoomErrors
