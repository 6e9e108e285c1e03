/*
 * Defines the byte layout of the room protocol's messages in both directions. Each message has a
 * Write and a Read overload that must name the same fields in the same order, since the fields
 * carry no tags or names. Shared parts such as lobbies, options and actors have helpers of their
 * own. EncodeBody and Decode hand a variant, its table of message types and the Fields adapter to
 * the codec, which reaches the overloads through Fields. Reads report failure by returning false,
 * and wrong counts and enum values are refused on the way.
 */
#include "protocol/RoomMessages.h"

#include "protocol/MessageCodec.h"
#include "protocol/WireFormat.h"

namespace protocol {

namespace {

// ---- field groups ----

using codec::ReadStrings;
using codec::WriteStrings;

void WriteValues(ByteWriter& w, const std::vector<RoomValue>& list) {
    w.VarUInt(list.size());
    for (const auto& v : list) v.Write(w);
}

bool ReadValues(ByteReader& r, std::vector<RoomValue>& out) {
    uint64_t count = 0;
    // A count above the bytes left cannot be true as long as a value takes at least one byte, so a
    // claim of 500 values with 3 bytes left fails here, before the loop builds anything.
    if (!r.VarUInt(count) || count > r.remaining()) return false;
    out.clear();
    for (uint64_t i = 0; i < count; ++i) {
        RoomValue v;
        // On failure out keeps the values read so far, so callers must not use it after false.
        if (!RoomValue::Read(r, v)) return false;
        out.push_back(std::move(v));
    }
    return true;
}

void WriteLobby(ByteWriter& w, const Lobby& lobby) {
    w.String(lobby.name);
    w.UInt8(static_cast<uint8_t>(lobby.type));
}

bool ReadLobby(ByteReader& r, Lobby& out) {
    uint8_t type = 0;
    if (!r.String(out.name) || !r.UInt8(type)) return false;
    // Both known types are compared by name, which holds even if their numbers are not adjacent. A
    // new lobby type must be added here or its messages will be refused.
    if (type != static_cast<uint8_t>(LobbyType::Default) && type != static_cast<uint8_t>(LobbyType::SqlLobby))
        return false;
    out.type = static_cast<LobbyType>(type);
    return true;
}

void WriteOptions(ByteWriter& w, const RoomOptions& o) {
    w.Bool(o.isOpen);
    w.Bool(o.isVisible);
    w.Int32(o.maxPlayers);
    WriteStrings(w, o.plugins);
    w.Int32(o.playerTtlMs);
    w.Int32(o.emptyRoomTtlMs);
    w.Bool(o.publishUserId);
    WriteStrings(w, o.lobbyProperties);
}

bool ReadOptions(ByteReader& r, RoomOptions& o) {
    // The && chain reads from left to right and stops at the first failure, so its order is the
    // wire order and must match WriteOptions. Fields before the failure are already overwritten.
    return r.Bool(o.isOpen) && r.Bool(o.isVisible) && r.Int32(o.maxPlayers) && ReadStrings(r, o.plugins) &&
           r.Int32(o.playerTtlMs) && r.Int32(o.emptyRoomTtlMs) && r.Bool(o.publishUserId) &&
           ReadStrings(r, o.lobbyProperties);
}

void WriteActor(ByteWriter& w, const ActorInfo& a) {
    w.Int32(a.actorNumber);
    w.String(a.nickname);
    w.String(a.userId);
    w.Bool(a.active);
}

bool ReadActor(ByteReader& r, ActorInfo& a) {
    return r.Int32(a.actorNumber) && r.String(a.nickname) && r.String(a.userId) && r.Bool(a.active);
}

bool ReadMessageType(ByteReader& r, MessageType& out) {
    uint8_t raw = 0;
    if (!r.UInt8(raw)) return false;
    out = static_cast<MessageType>(raw);
    // MessageName doubles as the list of known types: a byte without a case there gives "?", and
    // no real name starts with that character. A type missing from that switch is refused here
    // too.
    return MessageName(out)[0] != '?';
}

// ---- one message each ----

void Write(ByteWriter& w, const ConnectRequest& m) {
    w.String(m.gameVersion);
    w.String(m.nickname);
    w.String(m.userId);
}
// Fields picks the overload by the message's type, so a new message needs its own Write and Read
// pair.
bool Read(ByteReader& r, ConnectRequest& m) {
    return r.String(m.gameVersion) && r.String(m.nickname) && r.String(m.userId);
}

void Write(ByteWriter& w, const CreateRoomRequest& m) {
    w.String(m.roomName);
    WriteLobby(w, m.lobby);
    WriteOptions(w, m.options);
    // The properties write themselves; RoomProperties::Read below has to take up exactly where the
    // options end.
    m.properties.Write(w);
}
bool Read(ByteReader& r, CreateRoomRequest& m) {
    return r.String(m.roomName) && ReadLobby(r, m.lobby) && ReadOptions(r, m.options) &&
           RoomProperties::Read(r, m.properties);
}

void Write(ByteWriter& w, const JoinRoomRequest& m) {
    w.String(m.roomName);
}
bool Read(ByteReader& r, JoinRoomRequest& m) {
    return r.String(m.roomName);
}

void Write(ByteWriter& w, const JoinRandomRoomRequest& m) {
    WriteLobby(w, m.lobby);
    w.String(m.filter);
    w.Int32(m.expectedMaxPlayers);
    w.UInt8(static_cast<uint8_t>(m.mode));
}
bool Read(ByteReader& r, JoinRandomRoomRequest& m) {
    uint8_t mode = 0;
    if (!ReadLobby(r, m.lobby) || !r.String(m.filter) || !r.Int32(m.expectedMaxPlayers) || !r.UInt8(mode))
        return false;
    // The byte is unsigned, so an upper bound is enough. The check relies on Serial being the
    // highest mode and on there being no gaps below it.
    if (mode > static_cast<uint8_t>(MatchmakingMode::Serial)) return false;
    m.mode = static_cast<MatchmakingMode>(mode);
    return true;
}

void Write(ByteWriter& w, const RejoinRoomRequest& m) {
    w.String(m.roomName);
    w.String(m.rejoinToken);
}
bool Read(ByteReader& r, RejoinRoomRequest& m) {
    return r.String(m.roomName) && r.String(m.rejoinToken);
}

void Write(ByteWriter& w, const LeaveRoomRequest& m) {
    w.Bool(m.keepSeat);
}
bool Read(ByteReader& r, LeaveRoomRequest& m) {
    return r.Bool(m.keepSeat);
}

// The request carries no sender. EventMessage, which the service sends on, has one between the
// code and the payload.
void Write(ByteWriter& w, const RaiseEventRequest& m) {
    w.UInt8(m.code);
    w.String(m.payload);
}
bool Read(ByteReader& r, RaiseEventRequest& m) {
    return r.UInt8(m.code) && r.String(m.payload);
}

void Write(ByteWriter& w, const RemoteCallRequest& m) {
    w.String(m.name);
    WriteValues(w, m.args);
}
bool Read(ByteReader& r, RemoteCallRequest& m) {
    return r.String(m.name) && ReadValues(r, m.args);
}

// Carries the changes alone; the receiver merges them into the properties it already holds.
void Write(ByteWriter& w, const SetPropertiesRequest& m) {
    m.changes.Write(w);
}
bool Read(ByteReader& r, SetPropertiesRequest& m) {
    return RoomProperties::Read(r, m.changes);
}

void Write(ByteWriter& w, const SetRoomFlagsRequest& m) {
    w.Bool(m.isOpen);
    w.Bool(m.isVisible);
}
bool Read(ByteReader& r, SetRoomFlagsRequest& m) {
    return r.Bool(m.isOpen) && r.Bool(m.isVisible);
}

void Write(ByteWriter& w, const ConnectedMessage& m) {
    w.String(m.userId);
}
bool Read(ByteReader& r, ConnectedMessage& m) {
    return r.String(m.userId);
}

void Write(ByteWriter& w, const OperationFailedMessage& m) {
    // The operation travels as a single byte, and the reader checks it against the known types.
    w.UInt8(static_cast<uint8_t>(m.operation));
    w.Int32(m.code);
    w.String(m.message);
}
bool Read(ByteReader& r, OperationFailedMessage& m) {
    return ReadMessageType(r, m.operation) && r.Int32(m.code) && r.String(m.message);
}

// The actors come last, as a count followed by that many entries in the layout of WriteActor.
void Write(ByteWriter& w, const JoinedRoomMessage& m) {
    w.UInt8(static_cast<uint8_t>(m.operation));
    w.String(m.roomName);
    w.Int32(m.actorNumber);
    w.String(m.rejoinToken);
    w.Bool(m.isOpen);
    w.Bool(m.isVisible);
    w.Int32(m.maxPlayers);
    m.properties.Write(w);
    w.VarUInt(m.actors.size());
    for (const auto& a : m.actors) WriteActor(w, a);
}
bool Read(ByteReader& r, JoinedRoomMessage& m) {
    if (!ReadMessageType(r, m.operation) || !r.String(m.roomName) || !r.Int32(m.actorNumber) ||
        !r.String(m.rejoinToken) || !r.Bool(m.isOpen) || !r.Bool(m.isVisible) || !r.Int32(m.maxPlayers) ||
        !RoomProperties::Read(r, m.properties))
        return false;
    uint64_t count = 0;
    // The same guard as in ReadValues: the count is compared with the bytes left before an actor
    // is read.
    if (!r.VarUInt(count) || count > r.remaining()) return false;
    // Drops entries of an earlier use of m, so that the list holds this message's actors alone.
    m.actors.clear();
    for (uint64_t i = 0; i < count; ++i) {
        ActorInfo a;
        if (!ReadActor(r, a)) return false;
        m.actors.push_back(std::move(a));
    }
    return true;
}

void Write(ByteWriter& w, const ActorJoinedMessage& m) {
    WriteActor(w, m.actor);
    w.Bool(m.rejoined);
}
bool Read(ByteReader& r, ActorJoinedMessage& m) {
    return ReadActor(r, m.actor) && r.Bool(m.rejoined);
}

void Write(ByteWriter& w, const ActorLeftMessage& m) {
    w.Int32(m.actorNumber);
    // Tells the receiver whether to mark the actor inactive or to remove it, as RoomClient does.
    w.Bool(m.seatKept);
}
bool Read(ByteReader& r, ActorLeftMessage& m) {
    return r.Int32(m.actorNumber) && r.Bool(m.seatKept);
}

void Write(ByteWriter& w, const EventMessage& m) {
    w.UInt8(m.code);
    w.Int32(m.sender);
    w.String(m.payload);
}
bool Read(ByteReader& r, EventMessage& m) {
    return r.UInt8(m.code) && r.Int32(m.sender) && r.String(m.payload);
}

void Write(ByteWriter& w, const RemoteCallMessage& m) {
    w.String(m.name);
    w.Int32(m.sender);
    // Uses the same value list as RemoteCallRequest, but with the sender placed before it.
    WriteValues(w, m.args);
}
bool Read(ByteReader& r, RemoteCallMessage& m) {
    return r.String(m.name) && r.Int32(m.sender) && ReadValues(r, m.args);
}

void Write(ByteWriter& w, const PropertiesChangedMessage& m) {
    w.Int32(m.sender);
    m.changes.Write(w);
}
bool Read(ByteReader& r, PropertiesChangedMessage& m) {
    return r.Int32(m.sender) && RoomProperties::Read(r, m.changes);
}

// The message types of a variant, in the order of its alternatives.
constexpr MessageType kClientTypes[] = {MessageType::Connect,       MessageType::CreateRoom,
                                        MessageType::JoinRoom,      MessageType::JoinRandomRoom,
                                        MessageType::RejoinRoom,    MessageType::LeaveRoom,
                                        MessageType::RaiseEvent,    MessageType::RemoteCall,
                                        MessageType::SetProperties, MessageType::SetRoomFlags};
// The position is the link to the variant: index 2 stands for JoinedRoom. Inserting or moving an
// alternative without the same change here would label messages with the wrong type.
constexpr MessageType kServiceTypes[] = {MessageType::Connected,          MessageType::OperationFailed,
                                         MessageType::JoinedRoom,         MessageType::ActorJoined,
                                         MessageType::ActorLeft,          MessageType::Event,
                                         MessageType::RemoteCallReceived, MessageType::PropertiesChanged};

// Every message's fields, as the codec writes and reads them.
struct Fields {
    // The first argument decides the direction: a ByteWriter writes, a ByteReader reads. The Write
    // and Read overloads must stand above this struct, because lookup from inside the template
    // does not find later ones in the unnamed namespace.
    void operator()(ByteWriter& w, const auto& m) const { Write(w, m); }
    bool operator()(ByteReader& r, auto& m) const { return Read(r, m); }
};

}  // namespace

MessageType TypeOf(const ClientMessage& message) {
    // A variant whose third alternative is set has index 2, which gives JoinRoom.
    return kClientTypes[message.index()];
}
MessageType TypeOf(const ServiceMessage& message) {
    return kServiceTypes[message.index()];
}

// Returns string literals, so the pointer stays valid and needs no freeing. ReadMessageType
// depends on this switch as well, which makes a missing case more than a missing name.
const char* MessageName(MessageType type) {
    switch (type) {
        case MessageType::Connect:
            return "Connect";
        case MessageType::CreateRoom:
            return "CreateRoom";
        case MessageType::JoinRoom:
            return "JoinRoom";
        case MessageType::JoinRandomRoom:
            return "JoinRandomRoom";
        case MessageType::RejoinRoom:
            return "RejoinRoom";
        case MessageType::LeaveRoom:
            return "LeaveRoom";
        case MessageType::RaiseEvent:
            return "RaiseEvent";
        case MessageType::RemoteCall:
            return "RemoteCall";
        case MessageType::SetProperties:
            return "SetProperties";
        case MessageType::SetRoomFlags:
            return "SetRoomFlags";
        case MessageType::Connected:
            return "Connected";
        case MessageType::OperationFailed:
            return "OperationFailed";
        case MessageType::JoinedRoom:
            return "JoinedRoom";
        case MessageType::ActorJoined:
            return "ActorJoined";
        case MessageType::ActorLeft:
            return "ActorLeft";
        case MessageType::Event:
            return "Event";
        case MessageType::RemoteCallReceived:
            return "RemoteCallReceived";
        case MessageType::PropertiesChanged:
            return "PropertiesChanged";
    }
    // Reached by values without a case, such as a raw byte cast to MessageType. There is no
    // default label, so compilers can warn about an enumerator left out.
    return "?";
}

// The body without framing, as RoomClient passes it to its socket.
std::string EncodeBody(const ClientMessage& message) {
    return codec::EncodeVariant(message, kClientTypes, Fields{});
}
std::string EncodeBody(const ServiceMessage& message) {
    return codec::EncodeVariant(message, kServiceTypes, Fields{});
}
// The same body passed through codec::Framed, for callers that need the finished frame.
std::string EncodeFrame(const ClientMessage& message) {
    return codec::Framed(EncodeBody(message));
}
std::string EncodeFrame(const ServiceMessage& message) {
    return codec::Framed(EncodeBody(message));
}
// The type of out selects the table, so a body is read as a client message here and as a service
// message in the overload below.
bool Decode(std::string_view body, ClientMessage& out) {
    return codec::DecodeVariant(body, out, kClientTypes, Fields{});
}
bool Decode(std::string_view body, ServiceMessage& out) {
    return codec::DecodeVariant(body, out, kServiceTypes, Fields{});
}

}  // namespace protocol
