// The match authority of a game room. For now it accepts the room and leaves every message to the
// service's default delivery.
#pragma once

#include "services/realtime/RoomPlugin.h"

namespace realtime {

class GameControllerPlugin : public RoomPlugin {
  public:
    static constexpr const char* kName = "GameControllerPlugin";
};

}  // namespace realtime
