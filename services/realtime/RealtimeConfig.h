// Settings of the room service: the game version it serves, its clock scale, and its limits.
#pragma once

#include <cstdint>
#include <string>

#include "services/realtime/ChatConfig.h"

namespace engine {
class Settings;
}

namespace realtime {

struct RealtimeConfig {
    // Clients of another game version are refused.
    std::string gameVersion = "1.0";
    // Every duration the service waits (seat and empty-room TTLs, plugin timers) is multiplied by this:
    // 0.001 makes an hour last 3.6 s.
    double clockScale = 1.0;
    // The largest TTLs a room may ask for; longer ones are cut to these.
    int32_t maxPlayerTtlMs = 3600000;
    int32_t maxEmptyRoomTtlMs = 300000;
    // A frame above this closes its connection.
    uint32_t maxFrameBytes = 256 * 1024;
    // A client that lets more than this wait unread is disconnected.
    uint32_t maxQueuedBytes = 8 * 1024 * 1024;
    // Connections (wall-clock limits, not scaled): a connection whose first frame has not come within
    // connectTimeoutMs, or whose started frame has not come whole within frameTimeoutMs, is closed.
    int32_t connectTimeoutMs = 5000;
    int32_t frameTimeoutMs = 10000;
    // Connections open at once, in all and from one address; one more is closed at once.
    int32_t maxConnections = 1024;
    int32_t maxConnectionsPerAddress = 64;
    // What one connection may send in a second; above it the service stops reading it until the second
    // is over, so a flooder slows only itself. A game at time scale 8 sends far less.
    int32_t maxMessagesPerSecond = 400;
    int32_t maxBytesPerSecond = 2 * 1024 * 1024;

    // The chat service beside the rooms.
    ChatConfig chat;

    // Reads the "realtime.*" settings over these defaults.
    [[nodiscard]] static RealtimeConfig FromSettings(const engine::Settings& settings);
};

}  // namespace realtime
