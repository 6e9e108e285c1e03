/*
 * Keeps a room's state and carries out what its plugins ask, sending messages and running timers
 * through the service's transport. The seats list drives delivery: a seat with a nonzero session
 * is reached, while one with session 0 is kept for a rejoin and skipped. Properties merged here
 * are the ones members receive on joining, and the lobby-visible part of them feeds random
 * matching. Plugin timers, seat timers and the empty-room timer are tracked separately, and
 * CancelAllTimers clears all three kinds, also from the destructor.
 */
#include "services/realtime/Room.h"

#include <algorithm>

#include "services/realtime/RoomService.h"

namespace realtime {

// The flags read this->options, the member, because the parameter of the same name has been moved
// from by then. This relies on options being declared before isOpen and isVisible.
Room::Room(RoomService& service, std::string name, protocol::Lobby lobby, protocol::RoomOptions options,
           protocol::RoomProperties properties, uint64_t sequence)
    : name_(std::move(name)),
      lobby(std::move(lobby)),
      options(std::move(options)),
      sequence(sequence),
      isOpen(this->options.isOpen),
      isVisible(this->options.isVisible),
      service_(service),
      properties_(std::move(properties)) {}

Room::~Room() {
    CancelAllTimers();
}

std::vector<protocol::ActorInfo> Room::actors() const {
    std::vector<protocol::ActorInfo> out;
    for (const Seat& seat : seats) {
        protocol::ActorInfo info = seat.info;
        info.userId = seat.userId;
        info.active = seat.session != 0;
        out.push_back(std::move(info));
    }
    return out;
}

// The merge works without any seats, so a change made during OnCreate is stored and reaches the
// creator in its JoinedRoom answer.
void Room::SetProperties(const protocol::RoomProperties& changes) {
    properties_.Merge(changes);
    Broadcast(protocol::PropertiesChangedMessage{protocol::kRoomActor, changes}, 0);
}

void Room::SendEvent(uint8_t code, const std::string& payload, const std::vector<int32_t>& targets) {
    SendTo(targets, protocol::EventMessage{code, protocol::kRoomActor, payload});
}

void Room::CallRemote(const std::string& name, const std::vector<protocol::RoomValue>& args,
                      const std::vector<int32_t>& targets) {
    SendTo(targets, protocol::RemoteCallMessage{name, protocol::kRoomActor, args});
}

void Room::SendTo(const std::vector<int32_t>& targets, const protocol::ServiceMessage& message) {
    if (targets.empty()) {
        Broadcast(message, 0);
        return;
    }
    for (int32_t actor : targets) {
        Seat* seat = FindSeat(actor);
        if (seat && seat->session != 0) service_.transport_.Send(seat->session, message);
    }
}

RoomHost::TimerId Room::StartTimer(int64_t ms, std::function<void()> fn) {
    // The callback needs its own id, which is known only once the transport returns, so both sides
    // share a cell that is filled in afterwards. Erasing the id before fn runs keeps the set to
    // pending timers.
    auto id = std::make_shared<TimerId>(0);
    *id = service_.transport_.StartTimer(service_.Scaled(ms), [this, id, fn = std::move(fn)] {
        pluginTimers_.erase(*id);
        fn();
    });
    pluginTimers_.insert(*id);
    return *id;
}

void Room::CancelTimer(TimerId id) {
    // Only an id still in the set goes to the transport, so cancelling a fired timer, or
    // cancelling twice, does nothing.
    if (pluginTimers_.erase(id) != 0) service_.transport_.CancelTimer(id);
}

void Room::Report(std::string_view line) {
    service_.Report("room '" + name_ + "': " + std::string(line));
}

protocol::RoomProperties Room::LobbyProperties() const {
    protocol::RoomProperties visible;
    for (const auto& [key, value] : properties_) {
        if (std::find(options.lobbyProperties.begin(), options.lobbyProperties.end(), key) !=
            options.lobbyProperties.end())
            visible.Set(key, value);
    }
    return visible;
}

int32_t Room::ActiveCount() const {
    return static_cast<int32_t>(
        std::count_if(seats.begin(), seats.end(), [](const Seat& s) { return s.session != 0; }));
}

Room::Seat* Room::FindSeat(int32_t actorNumber) {
    for (Seat& seat : seats) {
        if (seat.info.actorNumber == actorNumber) return &seat;
    }
    return nullptr;
}

Room::Seat* Room::FindSeatByUser(const std::string& userId) {
    for (Seat& seat : seats) {
        if (seat.userId == userId) return &seat;
    }
    return nullptr;
}

Room::Seat* Room::FindSeatByToken(const std::string& token) {
    if (token.empty()) return nullptr;
    for (Seat& seat : seats) {
        if (seat.rejoinToken == token) return &seat;
    }
    return nullptr;
}

// Erasing shifts the later seats, so Seat pointers taken before this call must not be used after
// it.
void Room::RemoveSeat(int32_t actorNumber) {
    std::erase_if(seats, [&](const Seat& s) { return s.info.actorNumber == actorNumber; });
}

protocol::ActorInfo Room::Visible(const Seat& seat) const {
    protocol::ActorInfo info = seat.info;
    info.active = seat.session != 0;
    info.userId = options.publishUserId ? seat.userId : std::string();
    return info;
}

void Room::Broadcast(const protocol::ServiceMessage& message, int32_t except) {
    for (const Seat& seat : seats) {
        if (seat.session != 0 && seat.info.actorNumber != except)
            service_.transport_.Send(seat.session, message);
    }
}

void Room::CancelAllTimers() {
    for (TimerId id : pluginTimers_) service_.transport_.CancelTimer(id);
    pluginTimers_.clear();
    for (Seat& seat : seats) {
        if (seat.seatTimer != 0) service_.transport_.CancelTimer(seat.seatTimer);
        seat.seatTimer = 0;
    }
    if (emptyTimer != 0) service_.transport_.CancelTimer(emptyTimer);
    emptyTimer = 0;
}

}  // namespace realtime
