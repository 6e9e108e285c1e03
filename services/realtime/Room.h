// One room of the service: its name, lobby, options and flags, its properties, its seats and its plugins.
// It is the plugins' RoomHost; the service owns it and applies the membership rules.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "protocol/RoomMessages.h"
#include "services/realtime/RoomPlugin.h"

namespace realtime {

class RoomService;

class Room : public RoomHost {
  public:
    struct Seat {
        protocol::ActorInfo info;
        // The user id even when the room does not publish it.
        std::string userId;
        std::string rejoinToken;
        // The member's connection; 0 while the seat is kept for a rejoin.
        uint64_t session = 0;
        TimerId seatTimer = 0;
    };

    Room(RoomService& service, std::string name, protocol::Lobby lobby, protocol::RoomOptions options,
         protocol::RoomProperties properties, uint64_t sequence);
    ~Room() override;

    // ---- RoomHost ----
    [[nodiscard]] const std::string& roomName() const override { return name_; }
    [[nodiscard]] const protocol::RoomProperties& properties() const override { return properties_; }
    [[nodiscard]] std::vector<protocol::ActorInfo> actors() const override;
    void SetProperties(const protocol::RoomProperties& changes) override;
    void SendEvent(uint8_t code, const std::string& payload,
                   const std::vector<int32_t>& targets = {}) override;
    void CallRemote(const std::string& name, const std::vector<protocol::RoomValue>& args,
                    const std::vector<int32_t>& targets = {}) override;
    void SetOpen(bool open) override { isOpen = open; }
    void SetVisible(bool visible) override { isVisible = visible; }
    TimerId StartTimer(int64_t ms, std::function<void()> fn) override;
    void CancelTimer(TimerId id) override;
    void Report(std::string_view line) override;

    // ---- for the service ----
    // A member's change: merged without telling anyone (the service tells the others).
    void MergeProperties(const protocol::RoomProperties& changes) { properties_.Merge(changes); }
    // The properties a lobby shows: only the keys the room lists as lobby-visible.
    [[nodiscard]] protocol::RoomProperties LobbyProperties() const;
    [[nodiscard]] int32_t SeatCount() const { return static_cast<int32_t>(seats.size()); }
    [[nodiscard]] int32_t ActiveCount() const;
    [[nodiscard]] bool IsFull() const { return options.maxPlayers > 0 && SeatCount() >= options.maxPlayers; }
    Seat* FindSeat(int32_t actorNumber);
    Seat* FindSeatByUser(const std::string& userId);
    Seat* FindSeatByToken(const std::string& token);
    void RemoveSeat(int32_t actorNumber);
    // What a member sees of a seat.
    [[nodiscard]] protocol::ActorInfo Visible(const Seat& seat) const;
    // Sends to every active member except the one given (0: nobody excepted).
    void Broadcast(const protocol::ServiceMessage& message, int32_t except);
    // Stops every timer of the room (plugins' too) before it goes.
    void CancelAllTimers();

    const std::string name_;
    const protocol::Lobby lobby;
    const protocol::RoomOptions options;
    const uint64_t sequence;
    bool isOpen = true;
    bool isVisible = true;
    std::vector<Seat> seats;
    int32_t nextActorNumber = 1;
    TimerId emptyTimer = 0;
    std::vector<std::unique_ptr<RoomPlugin>> plugins;

  private:
    void SendTo(const std::vector<int32_t>& targets, const protocol::ServiceMessage& message);

    RoomService& service_;
    protocol::RoomProperties properties_;
    std::set<TimerId> pluginTimers_;
};

}  // namespace realtime
