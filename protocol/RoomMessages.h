// The messages between the room service and its clients, and their frames on a TCP stream.
//
// A frame is a 4-byte little-endian length, then that many bytes: one message-type byte and the
// message's fields in the WireFormat encoding. A client opens with a ConnectRequest naming its game
// version; then it creates, joins (by name, at random through a lobby filter, or back into a kept seat)
// and leaves rooms, and inside a room raises events, makes remote calls and changes room properties.
// Events, remote calls and property changes reach the other members with the sender's actor number;
// actor number 0 is the room itself (its plugin, such as the match authority).
//
// The framing itself is platform::FrameAssembler's, shared with the socket that carries the frames.
//
//   std::string frame = protocol::EncodeFrame(protocol::ClientMessage{protocol::JoinRoomRequest{"room_1"}});
//   platform::FrameAssembler in;
//   in.Append(bytes, n);  while (auto body = in.Next()) { protocol::ServiceMessage m; Decode(*body, m); }
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/FrameAssembler.h"
#include "protocol/RoomValue.h"

namespace protocol {

// The actor number the room's own messages carry.
inline constexpr int32_t kRoomActor = 0;

enum class MessageType : uint8_t {
    // client → service
    Connect = 1,
    CreateRoom = 2,
    JoinRoom = 3,
    JoinRandomRoom = 4,
    RejoinRoom = 5,
    LeaveRoom = 6,
    RaiseEvent = 7,
    RemoteCall = 8,
    SetProperties = 9,
    SetRoomFlags = 10,
    // service → client
    Connected = 64,
    OperationFailed = 65,
    JoinedRoom = 66,
    ActorJoined = 67,
    ActorLeft = 68,
    Event = 69,
    RemoteCallReceived = 70,
    PropertiesChanged = 71,
};

enum class LobbyType : uint8_t {
    Default = 0,
    // Random joins may filter rooms with an SQL-like expression over the properties C0 to C9.
    SqlLobby = 2,
};

struct Lobby {
    std::string name;
    LobbyType type = LobbyType::Default;
    friend bool operator==(const Lobby&, const Lobby&) = default;
};

enum class MatchmakingMode : uint8_t {
    // The fullest open room first (the oldest among equals).
    FillRoom = 0,
    // The oldest open room first.
    Serial = 1,
};

struct RoomOptions {
    bool isOpen = true;
    // Random joins find only visible rooms; joins by name find any.
    bool isVisible = true;
    // 0: no limit. Kept seats count.
    int32_t maxPlayers = 0;
    std::vector<std::string> plugins;
    // How long a member who drops keeps its seat for a rejoin (0: not at all).
    int32_t playerTtlMs = 0;
    // How long a room with nobody in it (and no kept seat) lives on.
    int32_t emptyRoomTtlMs = 0;
    // Members see each other's user ids.
    bool publishUserId = false;
    // The property keys a lobby shows (and a filter may read).
    std::vector<std::string> lobbyProperties;
    friend bool operator==(const RoomOptions&, const RoomOptions&) = default;
};

struct ActorInfo {
    int32_t actorNumber = 0;
    std::string nickname;
    // Empty unless the room publishes user ids.
    std::string userId;
    // False while the member is away and its seat is kept.
    bool active = true;
    friend bool operator==(const ActorInfo&, const ActorInfo&) = default;
};

// ---- client → service ----

struct ConnectRequest {
    std::string gameVersion;
    std::string nickname;
    // Empty: the service makes one up.
    std::string userId;
};
struct CreateRoomRequest {
    // Empty: the service names the room.
    std::string roomName;
    Lobby lobby;
    RoomOptions options;
    RoomProperties properties;
};
struct JoinRoomRequest {
    std::string roomName;
};
struct JoinRandomRoomRequest {
    Lobby lobby;
    // Empty: any room of the lobby.
    std::string filter;
    // 0: any size.
    int32_t expectedMaxPlayers = 0;
    MatchmakingMode mode = MatchmakingMode::FillRoom;
};
struct RejoinRoomRequest {
    std::string roomName;
    // The token the service gave with the seat.
    std::string rejoinToken;
};
struct LeaveRoomRequest {
    // Keep the seat for the room's player TTL, as a drop would.
    bool keepSeat = false;
};
struct RaiseEventRequest {
    uint8_t code = 0;
    std::string payload;
};
struct RemoteCallRequest {
    std::string name;
    std::vector<RoomValue> args;
};
struct SetPropertiesRequest {
    RoomProperties changes;
};
struct SetRoomFlagsRequest {
    bool isOpen = true;
    bool isVisible = true;
};

using ClientMessage = std::variant<ConnectRequest, CreateRoomRequest, JoinRoomRequest, JoinRandomRoomRequest,
                                   RejoinRoomRequest, LeaveRoomRequest, RaiseEventRequest, RemoteCallRequest,
                                   SetPropertiesRequest, SetRoomFlagsRequest>;

// ---- service → client ----

struct ConnectedMessage {
    // The user id the service knows this connection by.
    std::string userId;
};
struct OperationFailedMessage {
    // The request that failed.
    MessageType operation = MessageType::Connect;
    int32_t code = 0;
    std::string message;
};
struct JoinedRoomMessage {
    // CreateRoom, JoinRoom, JoinRandomRoom or RejoinRoom.
    MessageType operation = MessageType::JoinRoom;
    std::string roomName;
    int32_t actorNumber = 0;
    std::string rejoinToken;
    bool isOpen = true;
    bool isVisible = true;
    int32_t maxPlayers = 0;
    RoomProperties properties;
    // Every seat, the joiner's own included, by actor number.
    std::vector<ActorInfo> actors;
};
struct ActorJoinedMessage {
    ActorInfo actor;
    bool rejoined = false;
};
struct ActorLeftMessage {
    int32_t actorNumber = 0;
    // The seat is kept for a rejoin; false when the member is gone for good.
    bool seatKept = false;
};
struct EventMessage {
    uint8_t code = 0;
    int32_t sender = 0;
    std::string payload;
};
struct RemoteCallMessage {
    std::string name;
    int32_t sender = 0;
    std::vector<RoomValue> args;
};
struct PropertiesChangedMessage {
    int32_t sender = 0;
    RoomProperties changes;
};

using ServiceMessage =
    std::variant<ConnectedMessage, OperationFailedMessage, JoinedRoomMessage, ActorJoinedMessage,
                 ActorLeftMessage, EventMessage, RemoteCallMessage, PropertiesChangedMessage>;

[[nodiscard]] MessageType TypeOf(const ClientMessage& message);
[[nodiscard]] MessageType TypeOf(const ServiceMessage& message);
[[nodiscard]] const char* MessageName(MessageType type);

// The message's body (type byte and fields) without the length prefix.
[[nodiscard]] std::string EncodeBody(const ClientMessage& message);
[[nodiscard]] std::string EncodeBody(const ServiceMessage& message);
// The whole frame: length prefix and body.
[[nodiscard]] std::string EncodeFrame(const ClientMessage& message);
[[nodiscard]] std::string EncodeFrame(const ServiceMessage& message);
// False on an unknown type, a short body, bytes left over or a value out of range; out is then unchanged.
[[nodiscard]] bool Decode(std::string_view body, ClientMessage& out);
[[nodiscard]] bool Decode(std::string_view body, ServiceMessage& out);

}  // namespace protocol
