// Room plugins: code that runs inside a room of the service, such as the match authority. A room names
// its plugins when it is created (RoomOptions::plugins); the service makes one instance of each for the
// room from its PluginRegistry and calls it on the service thread:
//
//   OnCreate    before the room exists; false refuses the creation (the creator gets an error).
//   OnJoin      after every member arrives (the creator too) and after every rejoin, once that member
//               has its JoinedRoom answer.
//   OnLeave     when a member leaves or drops (seatKept: it may rejoin) and when a kept seat expires.
//   OnEvent     before a member's event reaches the others; Drop keeps it from them.
//   OnRemoteCall before a member's remote call reaches the others; Drop keeps it from them.
//   AllowProperties before a member's change of room properties; false refuses the whole change (the
//               member gets an error naming the refusal, nobody else hears of it).
//   OnPropertiesChanged after a member changed room properties (the others have been told).
//   OnClose     when the room is removed; its timers are gone.
//
// The RoomHost is the plugin's view of its room: properties, members, sending as the room (actor 0),
// timers on the service's clock (scaled by its clock scale) and the room's flags.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/RoomMessages.h"

namespace realtime {

class RoomHost {
  public:
    using TimerId = uint64_t;
    virtual ~RoomHost() = default;

    [[nodiscard]] virtual const std::string& roomName() const = 0;
    [[nodiscard]] virtual const protocol::RoomProperties& properties() const = 0;
    // Every seat, kept ones too, with user ids whether or not the room publishes them.
    [[nodiscard]] virtual std::vector<protocol::ActorInfo> actors() const = 0;
    // Changes room properties and tells every member, as actor 0.
    virtual void SetProperties(const protocol::RoomProperties& changes) = 0;
    // An event from the room (actor 0) to the given members, or to every active member when targets is
    // empty.
    virtual void SendEvent(uint8_t code, const std::string& payload,
                           const std::vector<int32_t>& targets = {}) = 0;
    // A remote call from the room (actor 0), addressed like SendEvent.
    virtual void CallRemote(const std::string& name, const std::vector<protocol::RoomValue>& args,
                            const std::vector<int32_t>& targets = {}) = 0;
    virtual void SetOpen(bool open) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Runs fn once after ms milliseconds of the service's clock; the timer dies with the room.
    virtual TimerId StartTimer(int64_t ms, std::function<void()> fn) = 0;
    virtual void CancelTimer(TimerId id) = 0;
    // A line in the service's report, prefixed with the room's name.
    virtual void Report(std::string_view line) = 0;
};

class RoomPlugin {
  public:
    enum class Delivery { Forward, Drop };

    virtual ~RoomPlugin() = default;

    virtual bool OnCreate(RoomHost& /*room*/, std::string& /*refusal*/) { return true; }
    virtual void OnJoin(RoomHost& /*room*/, const protocol::ActorInfo& /*actor*/, bool /*rejoined*/) {}
    virtual void OnLeave(RoomHost& /*room*/, int32_t /*actorNumber*/, bool /*seatKept*/) {}
    virtual Delivery OnEvent(RoomHost& /*room*/, int32_t /*sender*/, uint8_t /*code*/,
                             const std::string& /*payload*/) {
        return Delivery::Forward;
    }
    virtual Delivery OnRemoteCall(RoomHost& /*room*/, int32_t /*sender*/, const std::string& /*name*/,
                                  const std::vector<protocol::RoomValue>& /*args*/) {
        return Delivery::Forward;
    }
    virtual bool AllowProperties(RoomHost& /*room*/, int32_t /*sender*/,
                                 const protocol::RoomProperties& /*changes*/, std::string& /*refusal*/) {
        return true;
    }
    virtual void OnPropertiesChanged(RoomHost& /*room*/, int32_t /*sender*/,
                                     const protocol::RoomProperties& /*changes*/) {}
    virtual void OnClose(RoomHost& /*room*/) {}
};

}  // namespace realtime
