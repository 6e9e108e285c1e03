/*
 * Applies the rules of connecting, matchmaking, messaging and membership to the sessions and rooms
 * it holds. The transport reports opened connections, messages and closings; OnMessage demands one
 * Connect first and then picks the Handle overload for the request's type. Creating, joining and
 * random joining all end in TakeSeat, while leaving and dropping both end in Unseat, which may
 * remove the room through CheckEmpty. A session refers to its room by name and to its seat by
 * actor number, and timer callbacks look both up again in the same way. Plugins are called through
 * Guarded, before a request takes effect when they may refuse it and after it otherwise.
 */
#include "services/realtime/RoomService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "protocol/RoomErrors.h"
#include "services/realtime/Room.h"
#include "services/realtime/RoomFilter.h"

namespace realtime {

namespace {

using protocol::MessageType;
namespace Errors = protocol::RoomErrors;

// Counted in bytes, not characters; it bounds room names, remote call names and property keys.
constexpr size_t kMaxNameLength = 128;

// Runs a plugin callback; a plugin that throws is reported and the room goes on.
template <class Fn>
void Guarded(Room& room, const char* what, Fn&& fn) {
    // Callers assign their result inside fn, so a callback that throws leaves the earlier value
    // standing: the event is still forwarded, the change still allowed, the creation still
    // accepted.
    try {
        fn();
    } catch (const std::exception& e) {
        room.Report(std::string("plugin failed in ") + what + ": " + e.what());
    }
}

// At most max bytes of a client's text for a refusal, never ending inside a UTF-8 character.
std::string Clip(const std::string& text, size_t max) {
    if (text.size() <= max) return text;
    // The text is longer than max, so text[cut] exists. If a two-byte character fills bytes 31 and
    // 32 and max is 32, byte 32 is a continuation byte, so the cut moves back to 31 and drops the
    // whole character.
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

}  // namespace

RoomService::RoomService(RealtimeConfig config, PluginRegistry plugins, Transport& transport, Reporter report)
    : config_(std::move(config)),
      plugins_(std::move(plugins)),
      transport_(transport),
      report_(std::move(report)) {}

// Each Room cancels its timers through the service's transport_ as it is destroyed, so the rooms
// go here, while the service's members still exist.
RoomService::~RoomService() {
    // Timers of the rooms go with them; plugins are not told on shutdown.
    rooms_.clear();
}

void RoomService::OnOpen(SessionId session) {
    sessions_[session] = Session{};
}

void RoomService::OnMessage(SessionId id, protocol::ClientMessage message) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    Session& session = it->second;
    const bool isConnect = std::holds_alternative<protocol::ConnectRequest>(message);
    // Equal values are the two wrong cases: a Connect on a connected session, or anything else on
    // an unconnected one.
    if (isConnect == session.connected) {
        // A connection says who it is once, first: anything else is a protocol error.
        Report(std::string("closing a connection that sent ") +
               protocol::MessageName(protocol::TypeOf(message)) +
               (session.connected ? " twice" : " before Connect"));
        transport_.Close(id);
        return;
    }
    std::visit([&](auto& m) { Handle(id, session, m); }, message);
}

void RoomService::OnClosed(SessionId id) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    // A lost connection asks for its seat to be kept, unlike LeaveRoom, where the member chooses.
    // The seat must be released before the erase, which destroys the session that Unseat reads.
    Unseat(it->second, true);
    sessions_.erase(it);
}

std::vector<std::string> RoomService::RoomNames() const {
    std::vector<std::string> names;
    for (const auto& [name, room] : rooms_) names.push_back(name);
    return names;
}

// ---- operations ----

void RoomService::Handle(SessionId id, Session& session, protocol::ConnectRequest& m) {
    if (m.gameVersion != config_.gameVersion) {
        Fail(id, MessageType::Connect, Errors::kVersionRefused,
             "game version '" + Clip(m.gameVersion, 32) + "' is not served here");
        transport_.Close(id);
        return;
    }
    session.connected = true;
    session.nickname = std::move(m.nickname);
    // A client without a user id gets a generated one. If the id stayed empty, FindSeatByUser
    // would take all such members for the same user and let only one into a room.
    session.userId = m.userId.empty() ? NewToken() : std::move(m.userId);
    transport_.Send(id, protocol::ConnectedMessage{session.userId});
}

void RoomService::Handle(SessionId id, Session& session, protocol::CreateRoomRequest& m) {
    if (!session.room.empty()) {
        Fail(id, MessageType::CreateRoom, Errors::kNotAllowedNow, "already in a room");
        return;
    }
    if (m.roomName.empty()) m.roomName = NewToken();
    if (m.roomName.size() > kMaxNameLength) {
        Fail(id, MessageType::CreateRoom, Errors::kInvalidOperation, "the room name is too long");
        return;
    }
    // A limit of 0 means unlimited, as IsFull only compares when maxPlayers is above 0.
    if (m.options.maxPlayers < 0 || m.options.maxPlayers > 255) {
        Fail(id, MessageType::CreateRoom, Errors::kInvalidOperation, "the player limit must be 0 to 255");
        return;
    }
    if (rooms_.count(m.roomName) != 0) {
        Fail(id, MessageType::CreateRoom, Errors::kRoomNameTaken, "a room of that name exists");
        return;
    }
    // All plugins are made before the room, so an unknown name fails the request with nothing to
    // undo.
    std::vector<std::unique_ptr<RoomPlugin>> plugins;
    for (const std::string& name : m.options.plugins) {
        auto plugin = plugins_.Create(name);
        if (!plugin) {
            Fail(id, MessageType::CreateRoom, Errors::kPluginMismatch,
                 "no plugin named '" + Clip(name, 64) + "'");
            return;
        }
        plugins.push_back(std::move(plugin));
    }
    // A negative TTL asks for as long as the service allows.
    protocol::RoomOptions options = m.options;
    // With a maximum of 60000, a request of -1 gives 60000, 90000 gives 60000 and 5000 stays 5000.
    // This happens before the Room is built because its options are const.
    auto clamp = [](int32_t ttl, int32_t max) { return ttl < 0 ? max : std::min(ttl, max); };
    options.playerTtlMs = clamp(options.playerTtlMs, config_.maxPlayerTtlMs);
    options.emptyRoomTtlMs = clamp(options.emptyRoomTtlMs, config_.maxEmptyRoomTtlMs);

    auto room = std::make_unique<Room>(*this, m.roomName, m.lobby, std::move(options),
                                       std::move(m.properties), nextRoomSequence_++);
    room->plugins = std::move(plugins);
    bool accepted = true;
    std::string refusal;
    // After the first refusal the && stops further plugins from being asked, so the refusal text
    // is not overwritten by a later one. The room is not yet in rooms_ and has no seats, so
    // anything a plugin sends now reaches nobody.
    for (auto& plugin : room->plugins) {
        Guarded(*room, "OnCreate", [&] { accepted = accepted && plugin->OnCreate(*room, refusal); });
    }
    // Returning destroys the refused room, and its destructor cancels timers that plugins started
    // in OnCreate. OnClose is not called for it.
    if (!accepted) {
        Fail(id, MessageType::CreateRoom, Errors::kPluginMismatch,
             refusal.empty() ? "the room's plugin refused it" : refusal);
        return;
    }
    // Moving the unique_ptr into the map leaves the Room where it is, so this reference remains
    // valid.
    Room& created = *room;
    rooms_[m.roomName] = std::move(room);
    Report("room '" + created.roomName() + "' created in lobby '" + created.lobby.name + "'");
    TakeSeat(id, session, created, MessageType::CreateRoom);
}

void RoomService::Handle(SessionId id, Session& session, protocol::JoinRoomRequest& m) {
    if (!session.room.empty()) {
        Fail(id, MessageType::JoinRoom, Errors::kNotAllowedNow, "already in a room");
        return;
    }
    Room* room = FindRoom(m.roomName);
    if (!room) {
        Fail(id, MessageType::JoinRoom, Errors::kNoSuchRoom, "no such room");
        return;
    }
    if (!room->isOpen) {
        Fail(id, MessageType::JoinRoom, Errors::kRoomClosed, "the room is closed");
        return;
    }
    // Kept seats count here and in IsFull. A user who dropped therefore cannot come back through
    // JoinRoom while the seat is kept; RejoinRoom with the token is the way in.
    if (room->FindSeatByUser(session.userId)) {
        Fail(id, MessageType::JoinRoom, Errors::kAlreadyJoined, "this user already has a seat in the room");
        return;
    }
    if (room->IsFull()) {
        Fail(id, MessageType::JoinRoom, Errors::kRoomFull, "the room is full");
        return;
    }
    TakeSeat(id, session, *room, MessageType::JoinRoom);
}

void RoomService::Handle(SessionId id, Session& session, protocol::JoinRandomRoomRequest& m) {
    if (!session.room.empty()) {
        Fail(id, MessageType::JoinRandomRoom, Errors::kNotAllowedNow, "already in a room");
        return;
    }
    RoomFilter filter;
    if (!m.filter.empty()) {
        if (m.lobby.type != protocol::LobbyType::SqlLobby) {
            Fail(id, MessageType::JoinRandomRoom, Errors::kBadFilter, "only an SQL lobby takes a filter");
            return;
        }
        auto parsed = RoomFilter::Parse(m.filter);
        if (!parsed) {
            Fail(id, MessageType::JoinRandomRoom, Errors::kBadFilter, "filter refused: " + parsed.Error());
            return;
        }
        filter = std::move(parsed).Value();
    }
    struct Candidate {
        Room* room;
        std::optional<int32_t> orderValue;
    };
    std::vector<Candidate> candidates;
    for (auto& [name, room] : rooms_) {
        // Rooms that JoinRoom would refuse are left out here, so TakeSeat can be called on the
        // chosen one without further checks. Hidden rooms are skipped as well, though JoinRoom
        // still admits a member who knows the name.
        if (room->lobby != m.lobby || !room->isOpen || !room->isVisible || room->IsFull()) continue;
        if (m.expectedMaxPlayers != 0 && room->options.maxPlayers != m.expectedMaxPlayers) continue;
        if (room->FindSeatByUser(session.userId)) continue;
        // The filter and the sort key see only lobby-visible properties. A room that has C1 but
        // does not list it in lobbyProperties fails any comparison on C1.
        const protocol::RoomProperties visible = room->LobbyProperties();
        if (!filter.Matches(visible)) continue;
        std::optional<int32_t> order;
        if (filter.orderBy()) {
            if (const protocol::RoomValue* v = visible.Find(*filter.orderBy())) order = v->AsInt();
        }
        candidates.push_back({room.get(), order});
    }
    if (candidates.empty()) {
        Fail(id, MessageType::JoinRandomRoom, Errors::kNoMatchFound, "no room matches");
        return;
    }
    const bool fill = m.mode == protocol::MatchmakingMode::FillRoom;
    const bool ordered = filter.orderBy().has_value();
    // The sort key takes precedence, and FillRoom counts only when there is none. Sort values of
    // 400, none and 380 pick the room with 380. Ties go to the lowest sequence, the oldest room,
    // and as sequences differ the choice does not depend on the map's order.
    auto before = [&](const Candidate& a, const Candidate& b) {
        if (ordered) {
            // Rooms without an integer under the key come last.
            const int64_t av = a.orderValue ? *a.orderValue : std::numeric_limits<int64_t>::max();
            const int64_t bv = b.orderValue ? *b.orderValue : std::numeric_limits<int64_t>::max();
            if (av != bv) return av < bv;
        } else if (fill && a.room->SeatCount() != b.room->SeatCount()) {
            return a.room->SeatCount() > b.room->SeatCount();
        }
        return a.room->sequence < b.room->sequence;
    };
    Room* chosen = std::min_element(candidates.begin(), candidates.end(), before)->room;
    TakeSeat(id, session, *chosen, MessageType::JoinRandomRoom);
}

void RoomService::Handle(SessionId id, Session& session, protocol::RejoinRoomRequest& m) {
    if (!session.room.empty()) {
        Fail(id, MessageType::RejoinRoom, Errors::kNotAllowedNow, "already in a room");
        return;
    }
    Room* room = FindRoom(m.roomName);
    if (!room) {
        Fail(id, MessageType::RejoinRoom, Errors::kNoSuchRoom, "no such room");
        return;
    }
    // The token alone identifies the seat. Neither isOpen nor IsFull is consulted: a closed room
    // still takes its members back, and a kept seat is already counted.
    Room::Seat* seat = room->FindSeatByToken(m.rejoinToken);
    if (!seat) {
        Fail(id, MessageType::RejoinRoom, Errors::kSeatNotKept, "no seat is kept for this member");
        return;
    }
    if (seat->session != 0) {
        Fail(id, MessageType::RejoinRoom, Errors::kAlreadyJoined, "the seat is in use");
        return;
    }
    // A timer left running could end a later absence early. With 60 seconds allowed, a member who
    // drops at 0, rejoins at 10 and drops again at 50 would lose the seat at 60 instead of 110.
    if (seat->seatTimer != 0) transport_.CancelTimer(seat->seatTimer);
    seat->seatTimer = 0;
    seat->session = id;
    seat->info.active = true;
    seat->info.nickname = session.nickname;
    // The session takes over the seat's user id, which may differ from the one it got on Connect.
    session.userId = seat->userId;
    session.room = room->roomName();
    session.actorNumber = seat->info.actorNumber;
    if (room->emptyTimer != 0) transport_.CancelTimer(room->emptyTimer);
    room->emptyTimer = 0;

    protocol::JoinedRoomMessage joined;
    joined.operation = MessageType::RejoinRoom;
    joined.roomName = room->roomName();
    joined.actorNumber = seat->info.actorNumber;
    joined.rejoinToken = seat->rejoinToken;
    joined.isOpen = room->isOpen;
    joined.isVisible = room->isVisible;
    joined.maxPlayers = room->options.maxPlayers;
    joined.properties = room->properties();
    for (const Room::Seat& s : room->seats) joined.actors.push_back(room->Visible(s));
    transport_.Send(id, joined);
    const protocol::ActorInfo info = room->Visible(*seat);
    room->Broadcast(protocol::ActorJoinedMessage{info, true}, info.actorNumber);
    Report("actor " + std::to_string(info.actorNumber) + " rejoined room '" + room->roomName() + "'");
    // Plugins get the user id even when the room does not publish it; info, sent to the members,
    // has it blank in that case.
    protocol::ActorInfo full = info;
    full.userId = seat->userId;
    for (auto& plugin : room->plugins) Guarded(*room, "OnJoin", [&] { plugin->OnJoin(*room, full, true); });
}

void RoomService::Handle(SessionId id, Session& session, protocol::LeaveRoomRequest& m) {
    if (session.room.empty()) {
        Fail(id, MessageType::LeaveRoom, Errors::kNotAllowedNow, "not in a room");
        return;
    }
    // Success has no answer of its own: by the time ActorLeft is broadcast, the leaver's session
    // is no longer on any seat.
    Unseat(session, m.keepSeat);
}

void RoomService::Handle(SessionId id, Session& session, protocol::RaiseEventRequest& m) {
    Room* room = RoomOf(session);
    if (!room) {
        Fail(id, MessageType::RaiseEvent, Errors::kNotAllowedNow, "not in a room");
        return;
    }
    const int32_t sender = session.actorNumber;
    bool forward = true;
    // The first Drop ends the questioning, so later plugins never see that event. The payload is
    // moved only after the loop, since every plugin reads it.
    for (auto& plugin : room->plugins) {
        Guarded(*room, "OnEvent", [&] {
            if (forward && plugin->OnEvent(*room, sender, m.code, m.payload) == RoomPlugin::Delivery::Drop)
                forward = false;
        });
    }
    if (forward) room->Broadcast(protocol::EventMessage{m.code, sender, std::move(m.payload)}, sender);
}

void RoomService::Handle(SessionId id, Session& session, protocol::RemoteCallRequest& m) {
    Room* room = RoomOf(session);
    if (!room) {
        Fail(id, MessageType::RemoteCall, Errors::kNotAllowedNow, "not in a room");
        return;
    }
    if (m.name.empty() || m.name.size() > kMaxNameLength) {
        Fail(id, MessageType::RemoteCall, Errors::kInvalidOperation, "a remote call needs a name");
        return;
    }
    const int32_t sender = session.actorNumber;
    bool forward = true;
    for (auto& plugin : room->plugins) {
        Guarded(*room, "OnRemoteCall", [&] {
            if (forward && plugin->OnRemoteCall(*room, sender, m.name, m.args) == RoomPlugin::Delivery::Drop)
                forward = false;
        });
    }
    if (forward)
        room->Broadcast(protocol::RemoteCallMessage{std::move(m.name), sender, std::move(m.args)}, sender);
}

void RoomService::Handle(SessionId id, Session& session, protocol::SetPropertiesRequest& m) {
    Room* room = RoomOf(session);
    if (!room) {
        Fail(id, MessageType::SetProperties, Errors::kNotAllowedNow, "not in a room");
        return;
    }
    // Every key is checked before plugins are asked or anything is merged, so one bad key refuses
    // the whole change.
    for (const auto& [key, value] : m.changes) {
        if (key.empty() || key.size() > kMaxNameLength) {
            Fail(id, MessageType::SetProperties, Errors::kInvalidOperation,
                 "a property key is empty or too long");
            return;
        }
    }
    const int32_t sender = session.actorNumber;
    std::string refusal;
    bool allowed = true;
    for (auto& plugin : room->plugins) {
        Guarded(*room, "AllowProperties", [&] {
            if (allowed && !plugin->AllowProperties(*room, sender, m.changes, refusal)) allowed = false;
        });
    }
    if (!allowed) {
        Fail(id, MessageType::SetProperties, Errors::kInvalidOperation, refusal);
        return;
    }
    // The change is stored and broadcast before OnPropertiesChanged. A plugin that answers with
    // SetProperties thus overrides it, and its message is sent to the others after the member's
    // own.
    room->MergeProperties(m.changes);
    room->Broadcast(protocol::PropertiesChangedMessage{sender, m.changes}, sender);
    for (auto& plugin : room->plugins) {
        Guarded(*room, "OnPropertiesChanged", [&] { plugin->OnPropertiesChanged(*room, sender, m.changes); });
    }
}

void RoomService::Handle(SessionId id, Session& session, protocol::SetRoomFlagsRequest& m) {
    Room* room = RoomOf(session);
    if (!room) {
        Fail(id, MessageType::SetRoomFlags, Errors::kNotAllowedNow, "not in a room");
        return;
    }
    // A member may close or hide its room, never open or show it again: once closed (by a member or by
    // the room's plugin) a match room stays closed to strangers.
    room->isOpen = room->isOpen && m.isOpen;
    room->isVisible = room->isVisible && m.isVisible;
}

// ---- membership ----

void RoomService::Fail(SessionId id, MessageType operation, int32_t code, std::string message) {
    transport_.Send(id, protocol::OperationFailedMessage{operation, code, std::move(message)});
}

// Checks nothing itself: callers make sure that the session is in no room and that the room may
// take it.
void RoomService::TakeSeat(SessionId id, Session& session, Room& room, MessageType operation) {
    // CheckEmpty does not start a second timer while one is pending, so an old one left here would
    // cut short the next empty period.
    if (room.emptyTimer != 0) transport_.CancelTimer(room.emptyTimer);
    room.emptyTimer = 0;
    Room::Seat seat;
    // Numbers start at 1 and are not reused within a room. That keeps 0 free for the room as
    // sender and for "nobody excepted" in Broadcast.
    seat.info.actorNumber = room.nextActorNumber++;
    seat.info.nickname = session.nickname;
    seat.userId = session.userId;
    seat.rejoinToken = NewToken();
    seat.session = id;
    room.seats.push_back(seat);
    session.room = room.roomName();
    session.actorNumber = seat.info.actorNumber;

    protocol::JoinedRoomMessage joined;
    joined.operation = operation;
    joined.roomName = room.roomName();
    joined.actorNumber = seat.info.actorNumber;
    joined.rejoinToken = seat.rejoinToken;
    joined.isOpen = room.isOpen;
    joined.isVisible = room.isVisible;
    joined.maxPlayers = room.options.maxPlayers;
    joined.properties = room.properties();
    for (const Room::Seat& s : room.seats) joined.actors.push_back(room.Visible(s));
    // The answer goes out before OnJoin, so whatever a plugin sends to the new member follows its
    // JoinedRoom.
    transport_.Send(id, joined);
    const protocol::ActorInfo info = room.Visible(seat);
    room.Broadcast(protocol::ActorJoinedMessage{info, false}, info.actorNumber);
    Report("actor " + std::to_string(info.actorNumber) + " joined room '" + room.roomName() + "'");
    protocol::ActorInfo full = info;
    full.userId = seat.userId;
    for (auto& plugin : room.plugins) Guarded(room, "OnJoin", [&] { plugin->OnJoin(room, full, false); });
}

void RoomService::Unseat(Session& session, bool keepSeat) {
    Room* room = RoomOf(session);
    const int32_t actor = session.actorNumber;
    // Cleared before the early returns, so the session is free to join again even if its room or
    // seat is already gone.
    session.room.clear();
    session.actorNumber = 0;
    if (!room) return;
    Room::Seat* seat = room->FindSeat(actor);
    if (!seat) return;
    const bool kept = keepSeat && room->options.playerTtlMs > 0;
    if (kept) {
        seat->session = 0;
        seat->info.active = false;
        const std::string roomName = room->roomName();
        // The callback keeps the name and number rather than pointers, because the seats vector
        // moves its elements as it grows or shrinks and the room may be gone. A seat in use again
        // is left alone.
        seat->seatTimer = transport_.StartTimer(Scaled(room->options.playerTtlMs), [this, roomName, actor] {
            Room* r = FindRoom(roomName);
            Room::Seat* s = r ? r->FindSeat(actor) : nullptr;
            if (!s || s->session != 0) return;
            s->seatTimer = 0;
            r->RemoveSeat(actor);
            r->Broadcast(protocol::ActorLeftMessage{actor, false}, 0);
            Report("the seat of actor " + std::to_string(actor) + " in room '" + roomName + "' expired");
            for (auto& plugin : r->plugins)
                Guarded(*r, "OnLeave", [&] { plugin->OnLeave(*r, actor, false); });
            CheckEmpty(*r);
        });
    } else {
        room->RemoveSeat(actor);
    }
    // For a kept seat the others hear ActorLeft twice: now with true, and with false if the seat
    // expires.
    room->Broadcast(protocol::ActorLeftMessage{actor, kept}, 0);
    Report("actor " + std::to_string(actor) + " left room '" + room->roomName() + "'" +
           (kept ? " (seat kept)" : ""));
    for (auto& plugin : room->plugins)
        Guarded(*room, "OnLeave", [&] { plugin->OnLeave(*room, actor, kept); });
    // Must come last, as it may destroy the room.
    CheckEmpty(*room);
}

// Kept seats count as occupied, so the two waits add up. With a player TTL of 60000 and an
// empty-room TTL of 30000, at clock scale 1, a room whose only member drops is removed after 90000
// ms.
void RoomService::CheckEmpty(Room& room) {
    if (!room.seats.empty() || room.emptyTimer != 0) return;
    // A copy, because RemoveRoom still reports the name after destroying the room that owns the
    // original.
    const std::string name = room.roomName();
    if (room.options.emptyRoomTtlMs <= 0) {
        RemoveRoom(name);
        return;
    }
    room.emptyTimer = transport_.StartTimer(Scaled(room.options.emptyRoomTtlMs), [this, name] {
        Room* r = FindRoom(name);
        if (!r) return;
        r->emptyTimer = 0;
        if (r->seats.empty()) RemoveRoom(name);
    });
}

void RoomService::RemoveRoom(const std::string& name) {
    auto it = rooms_.find(name);
    if (it == rooms_.end()) return;
    Room& room = *it->second;
    room.CancelAllTimers();
    for (auto& plugin : room.plugins) Guarded(room, "OnClose", [&] { plugin->OnClose(room); });
    // Runs a second time to stop timers that plugins started during OnClose; their callbacks point
    // into the room about to be erased.
    room.CancelAllTimers();
    rooms_.erase(it);
    Report("room '" + name + "' removed");
}

// rooms_ owns the result, which is valid only until RemoveRoom erases that entry.
Room* RoomService::FindRoom(const std::string& name) {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : it->second.get();
}

Room* RoomService::RoomOf(const Session& session) {
    return session.room.empty() ? nullptr : FindRoom(session.room);
}

// Negative times count as 0. A clock scale of 0.5 turns 60000 into 30000, and halves round up, so
// 5 becomes 3.
std::chrono::milliseconds RoomService::Scaled(int64_t ms) const {
    const double scaled = static_cast<double>(std::max<int64_t>(0, ms)) * config_.clockScale;
    return std::chrono::milliseconds(static_cast<int64_t>(std::llround(scaled)));
}

// Two rounds of 16 hex digits, lowest four bits first, give 32 characters. Rejoin tokens, missing
// user ids and missing room names all come from here.
std::string RoomService::NewToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 2; ++i) {
        uint64_t bits = (static_cast<uint64_t>(random_()) << 32) | random_();
        for (int j = 0; j < 16; ++j, bits >>= 4) token.push_back(kHex[bits & 0xf]);
    }
    return token;
}

void RoomService::Report(const std::string& line) const {
    if (report_) report_(line);
}

}  // namespace realtime
