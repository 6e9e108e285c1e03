// The client of the room service: connects with a game version and a nickname, creates, joins and
// leaves rooms, and inside a room raises events, makes remote calls and changes room properties. The
// connection runs on a FrameSocket's worker thread; Service(), called once a frame on the main thread,
// takes what arrived, keeps the copy of the current room up to date and tells the listener. Requests
// made in the wrong state are refused (false) and send nothing.
//
//   protocol::RoomClient client(&listener);
//   client.Connect("127.0.0.1", port, "1.0", "Ann#<guid>", "42");
//   ... each frame: client.Service();   // listener.OnConnectedToMaster() -> client.JoinRandomRoom(...)
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FrameSocket.h"
#include "protocol/FrameClient.h"
#include "protocol/RoomMessages.h"

namespace protocol {

class RoomClient : public FrameClient<RoomClient, ServiceMessage, Decode> {
  public:
    enum class State {
        Disconnected,
        // The socket is coming up or the service has not answered the Connect yet.
        Connecting,
        // Connected, outside any room.
        ConnectedToMaster,
        // A create, join or rejoin is under way.
        Joining,
        Joined,
    };

    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void OnConnectedToMaster() {}
        // The connection ended: code is the service's refusal (a wrong game version) or 0, reason says why.
        virtual void OnDisconnected(int32_t /*code*/, const std::string& /*reason*/) {}
        // operation: CreateRoom, JoinRoom, JoinRandomRoom or RejoinRoom.
        virtual void OnJoinedRoom(MessageType /*operation*/) {}
        virtual void OnOperationFailed(MessageType /*operation*/, int32_t /*code*/,
                                       const std::string& /*message*/) {}
        virtual void OnActorJoined(const ActorInfo& /*actor*/, bool /*rejoined*/) {}
        virtual void OnActorLeft(int32_t /*actorNumber*/, bool /*seatKept*/) {}
        virtual void OnEvent(uint8_t /*code*/, int32_t /*sender*/, const std::string& /*payload*/) {}
        virtual void OnRemoteCall(const std::string& /*name*/, int32_t /*sender*/,
                                  const std::vector<RoomValue>& /*args*/) {}
        virtual void OnPropertiesChanged(int32_t /*sender*/, const RoomProperties& /*changes*/) {}
    };

    struct CurrentRoom {
        std::string name;
        int32_t actorNumber = 0;
        bool isOpen = true;
        bool isVisible = true;
        int32_t maxPlayers = 0;
        RoomProperties properties;
        std::vector<ActorInfo> actors;

        [[nodiscard]] const ActorInfo* FindActor(int32_t number) const;
    };

    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};

    explicit RoomClient(Listener* listener = nullptr,
                        uint32_t maxFrameBytes = platform::FrameAssembler::kDefaultMaxFrameBytes);
    void SetListener(Listener* listener) { listener_ = listener; }

    // Only while disconnected. OnConnectedToMaster or OnDisconnected follows.
    bool Connect(const std::string& host, int port, const std::string& gameVersion,
                 const std::string& nickname, const std::string& userId = {},
                 std::chrono::milliseconds timeout = kDefaultConnectTimeout);
    // Ends the connection; OnDisconnected follows at the next Service.
    void Disconnect();

    // Outside a room only.
    bool CreateRoom(const std::string& name, const Lobby& lobby, const RoomOptions& options,
                    const RoomProperties& properties);
    bool JoinRoom(const std::string& name);
    bool JoinRandomRoom(const Lobby& lobby, const std::string& filter, int32_t expectedMaxPlayers,
                        MatchmakingMode mode = MatchmakingMode::FillRoom);
    // Back into the seat held in the last room joined (by its rejoin token).
    bool RejoinRoom();
    // Inside a room only.
    bool LeaveRoom(bool keepSeat = false);
    bool RaiseEvent(uint8_t code, const std::string& payload);
    bool CallRemote(const std::string& name, const std::vector<RoomValue>& args);
    // Applied to the local copy at once; the others hear of it from the service.
    bool SetRoomProperties(const RoomProperties& changes);
    bool SetRoomFlags(bool isOpen, bool isVisible);

    // Main thread, once a frame: delivers what arrived since the last call.
    void Service();

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool IsConnected() const {
        return state_ != State::Disconnected && state_ != State::Connecting;
    }
    [[nodiscard]] bool InRoom() const { return state_ == State::Joined; }
    // The current room, or null outside one.
    [[nodiscard]] const CurrentRoom* room() const { return InRoom() ? &room_ : nullptr; }
    // The user id the service knows this client by (after connecting).
    [[nodiscard]] const std::string& userId() const { return userId_; }
    // The last room joined and the token of the seat held there (kept across disconnections).
    [[nodiscard]] const std::string& lastRoomName() const { return lastRoomName_; }

  private:
    friend class FrameClient<RoomClient, ServiceMessage, Decode>;
    [[nodiscard]] bool Active() const { return state_ != State::Disconnected; }
    void Send(const ClientMessage& message);
    void Handle(ConnectedMessage& m);
    void Handle(OperationFailedMessage& m);
    void Handle(JoinedRoomMessage& m);
    void Handle(ActorJoinedMessage& m);
    void Handle(ActorLeftMessage& m);
    void Handle(EventMessage& m);
    void Handle(RemoteCallMessage& m);
    void Handle(PropertiesChangedMessage& m);
    void Lost(int32_t code, const std::string& reason);

    Listener* listener_;
    State state_ = State::Disconnected;
    CurrentRoom room_;
    std::string userId_;
    std::string lastRoomName_;
    std::string rejoinToken_;
};

}  // namespace protocol
