// The room service's rules on a manual clock, without sockets: sessions are opened, speak and drop by
// hand, everything the service sends each of them is kept, and the service's timers (seat lifetimes, the
// match authority's clock and waits) run only when the test advances the clock. Header-only.
//
//   testing_support::ManualRealtime service;
//   auto& ann = service.Open("Ann#1", "41");
//   ann.Send(protocol::CreateRoomRequest{...});
//   service.Advance(5000);
//   auto clocks = ann.Events(17);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/RoomMessages.h"
#include "services/realtime/PluginRegistry.h"
#include "services/realtime/RealtimeConfig.h"
#include "services/realtime/RoomService.h"
#include "tests/support/ManualService.h"

namespace testing_support {

class ManualRealtime
    : public ManualService<realtime::RoomService, protocol::ClientMessage, protocol::ServiceMessage> {
  public:
    class Client : public Session {
      public:
        using Session::Session;
        // The events of that code received, in order.
        [[nodiscard]] std::vector<protocol::EventMessage> Events(uint8_t code) const {
            std::vector<protocol::EventMessage> out;
            for (const auto& e : All<protocol::EventMessage>()) {
                if (e.code == code) out.push_back(e);
            }
            return out;
        }
        [[nodiscard]] std::vector<uint8_t> EventCodes() const {
            std::vector<uint8_t> out;
            for (const auto& e : All<protocol::EventMessage>()) out.push_back(e.code);
            return out;
        }
        // The actor number of the last room joined.
        [[nodiscard]] int32_t actor() const {
            const auto joined = All<protocol::JoinedRoomMessage>();
            return joined.empty() ? 0 : joined.back().actorNumber;
        }
        [[nodiscard]] std::string rejoinToken() const {
            const auto joined = All<protocol::JoinedRoomMessage>();
            return joined.empty() ? std::string() : joined.back().rejoinToken;
        }
    };

    explicit ManualRealtime(realtime::RealtimeConfig config = {},
                            realtime::PluginRegistry plugins = realtime::PluginRegistry::BuiltIn()) {
        service_ =
            std::make_unique<realtime::RoomService>(std::move(config), std::move(plugins), *this, Reporter());
    }
    ~ManualRealtime() override { service_.reset(); }

    // A new connection, connected with the game version, nickname and user id; its greeting is cleared.
    Client& Open(const std::string& nickname, const std::string& userId = {}) {
        clients_.push_back(std::make_unique<Client>(*this, OpenSession()));
        clients_.back()->Send(protocol::ConnectRequest{"1.0", nickname, userId});
        clients_.back()->Clear();
        return *clients_.back();
    }
    // The connection drops (its seat is kept when the room keeps seats).
    void Drop(Client& client) { service_->OnClosed(client.id()); }

    void Close(SessionId session) override { service_->OnClosed(session); }

  private:
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace testing_support
