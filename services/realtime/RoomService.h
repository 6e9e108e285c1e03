// The room service's rules, independent of sockets: connections (sessions) connect with a game version,
// create, join and leave rooms, and exchange events, remote calls and property changes inside them.
// Everything runs on one thread (the server's); the transport delivers decoded messages and carries the
// answers, closes connections and runs timers.
//
// Seats: a member who drops (or leaves asking to keep its seat) keeps it for the room's player TTL and
// may rejoin with the token it got on joining; kept seats count towards the player limit. A room with
// no member and no kept seat lives on for its empty-room TTL, then is removed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "protocol/RoomMessages.h"
#include "services/realtime/PluginRegistry.h"
#include "services/realtime/RealtimeConfig.h"

namespace realtime {

class Room;

class RoomService {
  public:
    using SessionId = uint64_t;
    using TimerId = uint64_t;

    class Transport {
      public:
        virtual ~Transport() = default;
        virtual void Send(SessionId session, const protocol::ServiceMessage& message) = 0;
        // Closes the connection once what was sent to it has gone out; OnClosed follows.
        virtual void Close(SessionId session) = 0;
        // Runs fn once after the duration unless cancelled first; a cancelled timer never runs.
        virtual TimerId StartTimer(std::chrono::milliseconds after, std::function<void()> fn) = 0;
        virtual void CancelTimer(TimerId timer) = 0;
    };
    using Reporter = std::function<void(const std::string&)>;

    RoomService(RealtimeConfig config, PluginRegistry plugins, Transport& transport, Reporter report = {});
    ~RoomService();
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    void OnOpen(SessionId session);
    void OnMessage(SessionId session, protocol::ClientMessage message);
    // The connection is gone (closed by either side); a member in a room drops and keeps its seat.
    void OnClosed(SessionId session);

    [[nodiscard]] std::vector<std::string> RoomNames() const;
    [[nodiscard]] const RealtimeConfig& config() const { return config_; }

  private:
    friend class Room;

    struct Session {
        bool connected = false;
        std::string nickname;
        std::string userId;
        // The room this connection is a member of, or empty.
        std::string room;
        int32_t actorNumber = 0;
    };

    void Handle(SessionId id, Session& session, protocol::ConnectRequest& m);
    void Handle(SessionId id, Session& session, protocol::CreateRoomRequest& m);
    void Handle(SessionId id, Session& session, protocol::JoinRoomRequest& m);
    void Handle(SessionId id, Session& session, protocol::JoinRandomRoomRequest& m);
    void Handle(SessionId id, Session& session, protocol::RejoinRoomRequest& m);
    void Handle(SessionId id, Session& session, protocol::LeaveRoomRequest& m);
    void Handle(SessionId id, Session& session, protocol::RaiseEventRequest& m);
    void Handle(SessionId id, Session& session, protocol::RemoteCallRequest& m);
    void Handle(SessionId id, Session& session, protocol::SetPropertiesRequest& m);
    void Handle(SessionId id, Session& session, protocol::SetRoomFlagsRequest& m);

    void Fail(SessionId id, protocol::MessageType operation, int32_t code, std::string message);
    // Seats the session in the room and tells everyone.
    void TakeSeat(SessionId id, Session& session, Room& room, protocol::MessageType operation);
    // The session leaves its room, keeping its seat when asked and the room keeps seats.
    void Unseat(Session& session, bool keepSeat);
    // Starts the empty-room timer, or removes the room at once, when nobody holds a seat.
    void CheckEmpty(Room& room);
    void RemoveRoom(const std::string& name);
    Room* FindRoom(const std::string& name);
    Room* RoomOf(const Session& session);

    [[nodiscard]] std::chrono::milliseconds Scaled(int64_t ms) const;
    std::string NewToken();
    void Report(const std::string& line) const;

    RealtimeConfig config_;
    PluginRegistry plugins_;
    Transport& transport_;
    Reporter report_;
    std::map<SessionId, Session> sessions_;
    std::map<std::string, std::unique_ptr<Room>> rooms_;
    uint64_t nextRoomSequence_ = 1;
    std::random_device random_;
};

}  // namespace realtime
