/*
 * Builds the service's configuration by reading settings over the struct's defaults, so an absent
 * key keeps its default. Numbers out of range are raised to a floor or replaced by the default,
 * depending on the key.
 */
#include "services/realtime/RealtimeConfig.h"

#include <algorithm>

#include "engine/Settings.h"

namespace realtime {

RealtimeConfig RealtimeConfig::FromSettings(const engine::Settings& s) {
    RealtimeConfig c;
    c.gameVersion = s.GetString("realtime.gameVersion", c.gameVersion);
    const float scale = s.GetFloat("realtime.clockScale", static_cast<float>(c.clockScale));
    c.clockScale = scale > 0.0f ? scale : c.clockScale;
    // The game's own time scale, shared with the clients: a faster game shortens every timer alike.
    const float timeScale = s.GetFloat("timeScale", 1.0f);
    // Durations are multiplied by clockScale, so a time scale of 8 turns 1.0 into 0.125 and a 20 s
    // timer lasts 2.5 s. Zero or less is ignored, which also keeps the division valid.
    if (timeScale > 0.0f) c.clockScale /= timeScale;
    c.maxPlayerTtlMs = std::max(0, s.GetInt("realtime.maxPlayerTtlMs", c.maxPlayerTtlMs));
    c.maxEmptyRoomTtlMs = std::max(0, s.GetInt("realtime.maxEmptyRoomTtlMs", c.maxEmptyRoomTtlMs));
    c.maxFrameBytes = static_cast<uint32_t>(
        std::max(64, s.GetInt("realtime.maxFrameBytes", static_cast<int>(c.maxFrameBytes))));
    c.maxQueuedBytes = static_cast<uint32_t>(
        std::max(65536, s.GetInt("realtime.maxQueuedBytes", static_cast<int>(c.maxQueuedBytes))));
    c.chat = ChatConfig::FromSettings(s);
    // Zero or a negative value falls back to the default instead of a floor: -1 for maxConnections
    // gives 1024, not 0.
    const auto positive = [&](const char* key, int32_t fallback) {
        const int value = s.GetInt(key, fallback);
        return value > 0 ? value : fallback;
    };
    c.connectTimeoutMs = positive("realtime.connectTimeoutMs", c.connectTimeoutMs);
    c.frameTimeoutMs = positive("realtime.frameTimeoutMs", c.frameTimeoutMs);
    c.maxConnections = positive("realtime.maxConnections", c.maxConnections);
    c.maxConnectionsPerAddress = positive("realtime.maxConnectionsPerAddress", c.maxConnectionsPerAddress);
    c.maxMessagesPerSecond = positive("realtime.maxMessagesPerSecond", c.maxMessagesPerSecond);
    c.maxBytesPerSecond = positive("realtime.maxBytesPerSecond", c.maxBytesPerSecond);
    return c;
}

}  // namespace realtime
