// The room service on a free loopback port for tests, at a clock scale: its seat, empty-room and plugin
// timers run that much faster than real time.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "services/realtime/RealtimeServer.h"

namespace testing_support {

// Null, with a test failure, when the service does not start.
inline std::unique_ptr<realtime::RealtimeServer> StartRoomServer(double clockScale) {
    realtime::RealtimeConfig config;
    config.clockScale = clockScale;
    auto started = realtime::RealtimeServer::Start(config);
    EXPECT_TRUE(started.Ok()) << started.Error();
    return started.Ok() ? std::move(started).Value() : nullptr;
}

}  // namespace testing_support
