/*
 * Runs the client side of the room protocol as a state machine around state_. A request method
 * checks the state, moves it on where needed and sends one message; the Handle overloads take the
 * service's answers, update state_ and room_ and then tell the listener. Messages that do not fit
 * the current state are mostly dropped without a word, which covers those still on their way when
 * the state changed. The room copy is cleared on leaving, on losing the connection and on a new
 * Connect, while the last room's name and token outlive it for RejoinRoom.
 */
#include "protocol/RoomClient.h"

#include <algorithm>

namespace protocol {

// The pointer leads into the actors vector, so it must not be kept across a Service call, which
// may add or erase actors. An unknown number gives null.
const ActorInfo* RoomClient::CurrentRoom::FindActor(int32_t number) const {
    for (const ActorInfo& a : actors) {
        if (a.actorNumber == number) return &a;
    }
    return nullptr;
}

RoomClient::RoomClient(Listener* listener, uint32_t maxFrameBytes)
    : FrameClient(maxFrameBytes), listener_(listener) {}

bool RoomClient::Connect(const std::string& host, int port, const std::string& gameVersion,
                         const std::string& nickname, const std::string& userId,
                         std::chrono::milliseconds timeout) {
    if (state_ != State::Disconnected) return false;
    state_ = State::Connecting;
    room_ = CurrentRoom{};
    // The Connect message goes to Open as a ready body instead of through Send, because the socket
    // is not up yet.
    Open(host, port, timeout, EncodeBody(ClientMessage{ConnectRequest{gameVersion, nickname, userId}}));
    return true;
}

// Leaves state_ as it is; Lost changes it later. A Connect made right after this call is therefore
// refused until the disconnection has been delivered.
void RoomClient::Disconnect() {
    if (state_ == State::Disconnected) return;
    socket_.Close();
}

bool RoomClient::CreateRoom(const std::string& name, const Lobby& lobby, const RoomOptions& options,
                            const RoomProperties& properties) {
    if (state_ != State::ConnectedToMaster) return false;
    // Set before the answer comes, so a second create or join is refused while this one is
    // pending.
    state_ = State::Joining;
    Send(CreateRoomRequest{name, lobby, options, properties});
    return true;
}

bool RoomClient::JoinRoom(const std::string& name) {
    if (state_ != State::ConnectedToMaster) return false;
    state_ = State::Joining;
    Send(JoinRoomRequest{name});
    return true;
}

bool RoomClient::JoinRandomRoom(const Lobby& lobby, const std::string& filter, int32_t expectedMaxPlayers,
                                MatchmakingMode mode) {
    if (state_ != State::ConnectedToMaster) return false;
    state_ = State::Joining;
    Send(JoinRandomRoomRequest{lobby, filter, expectedMaxPlayers, mode});
    return true;
}

bool RoomClient::RejoinRoom() {
    // The name alone is tested here. The token goes along unchecked, and the service decides
    // whether the seat is still held.
    if (state_ != State::ConnectedToMaster || lastRoomName_.empty()) return false;
    state_ = State::Joining;
    Send(RejoinRoomRequest{lastRoomName_, rejoinToken_});
    return true;
}

bool RoomClient::LeaveRoom(bool keepSeat) {
    if (state_ != State::Joined) return false;
    Send(LeaveRoomRequest{keepSeat});
    // Leaving does not wait for an answer. Room messages that still arrive afterwards fail the
    // Joined check in their handlers and do not touch the cleared copy.
    state_ = State::ConnectedToMaster;
    if (!keepSeat) rejoinToken_.clear();
    room_ = CurrentRoom{};
    return true;
}

bool RoomClient::RaiseEvent(uint8_t code, const std::string& payload) {
    if (state_ != State::Joined) return false;
    Send(RaiseEventRequest{code, payload});
    return true;
}

bool RoomClient::CallRemote(const std::string& name, const std::vector<RoomValue>& args) {
    if (state_ != State::Joined) return false;
    Send(RemoteCallRequest{name, args});
    return true;
}

bool RoomClient::SetRoomProperties(const RoomProperties& changes) {
    if (state_ != State::Joined) return false;
    room_.properties.Merge(changes);
    Send(SetPropertiesRequest{changes});
    return true;
}

bool RoomClient::SetRoomFlags(bool isOpen, bool isVisible) {
    if (state_ != State::Joined) return false;
    room_.isOpen = isOpen;
    room_.isVisible = isVisible;
    Send(SetRoomFlagsRequest{isOpen, isVisible});
    return true;
}

void RoomClient::Send(const ClientMessage& message) {
    // The socket is given the bare body, not the result of EncodeFrame.
    socket_.Send(EncodeBody(message));
}

void RoomClient::Service() {
    ServiceFrames("the service sent a message this client cannot read");
}

void RoomClient::Lost(int32_t code, const std::string& reason) {
    // Makes a second report of the same loss harmless: OnDisconnected is called once per
    // connection.
    if (state_ == State::Disconnected) return;
    // Changed before the listener is called, so that Connect's own state check passes inside
    // OnDisconnected.
    state_ = State::Disconnected;
    room_ = CurrentRoom{};
    if (listener_) listener_->OnDisconnected(code, reason);
}

void RoomClient::Handle(ConnectedMessage& m) {
    if (state_ != State::Connecting) return;
    userId_ = m.userId;
    state_ = State::ConnectedToMaster;
    if (listener_) listener_->OnConnectedToMaster();
}

void RoomClient::Handle(OperationFailedMessage& m) {
    if (m.operation == MessageType::Connect) {
        // The service closes the connection next.
        Refused(m.code, m.message);
        return;
    }
    const bool join = m.operation == MessageType::CreateRoom || m.operation == MessageType::JoinRoom ||
                      m.operation == MessageType::JoinRandomRoom || m.operation == MessageType::RejoinRoom;
    // Just a failed create or join moves the state back. A refused event or property change, for
    // example, leaves the client Joined.
    if (join && state_ == State::Joining) state_ = State::ConnectedToMaster;
    if (listener_) listener_->OnOperationFailed(m.operation, m.code, m.message);
}

void RoomClient::Handle(JoinedRoomMessage& m) {
    if (state_ != State::Joining) return;
    state_ = State::Joined;
    room_.name = m.roomName;
    room_.actorNumber = m.actorNumber;
    room_.isOpen = m.isOpen;
    room_.isVisible = m.isVisible;
    room_.maxPlayers = m.maxPlayers;
    // Start from an empty set, so that the merge cannot mix in properties left from before.
    room_.properties = RoomProperties();
    room_.properties.Merge(m.properties);
    // The message is taken by non-const reference so its list can be moved out; m.actors must not
    // be used after this.
    room_.actors = std::move(m.actors);
    // Kept outside room_, because they must survive its reset for a later rejoin.
    lastRoomName_ = m.roomName;
    rejoinToken_ = m.rejoinToken;
    if (listener_) listener_->OnJoinedRoom(m.operation);
}

void RoomClient::Handle(ActorJoinedMessage& m) {
    if (state_ != State::Joined) return;
    auto it = std::find_if(room_.actors.begin(), room_.actors.end(),
                           [&](const ActorInfo& a) { return a.actorNumber == m.actor.actorNumber; });
    // A known number is a seat that was kept: actor 2 leaves with seatKept and stays listed as
    // inactive, then returns and its entry is replaced. Appending instead would list actor 2
    // twice.
    if (it != room_.actors.end()) {
        *it = m.actor;
    } else {
        room_.actors.push_back(m.actor);
    }
    if (listener_) listener_->OnActorJoined(m.actor, m.rejoined);
}

void RoomClient::Handle(ActorLeftMessage& m) {
    if (state_ != State::Joined) return;
    auto it = std::find_if(room_.actors.begin(), room_.actors.end(),
                           [&](const ActorInfo& a) { return a.actorNumber == m.actorNumber; });
    // An unknown actor changes nothing in the copy, but the listener still hears of the departure.
    if (it != room_.actors.end()) {
        if (m.seatKept) {
            it->active = false;
        } else {
            room_.actors.erase(it);
        }
    }
    if (listener_) listener_->OnActorLeft(m.actorNumber, m.seatKept);
}

void RoomClient::Handle(EventMessage& m) {
    if (state_ != State::Joined) return;
    if (listener_) listener_->OnEvent(m.code, m.sender, m.payload);
}

void RoomClient::Handle(RemoteCallMessage& m) {
    if (state_ != State::Joined) return;
    if (listener_) listener_->OnRemoteCall(m.name, m.sender, m.args);
}

void RoomClient::Handle(PropertiesChangedMessage& m) {
    if (state_ != State::Joined) return;
    // Merged before the callback, so a listener that reads room() sees the new values already.
    room_.properties.Merge(m.changes);
    if (listener_) listener_->OnPropertiesChanged(m.sender, m.changes);
}

}  // namespace protocol
