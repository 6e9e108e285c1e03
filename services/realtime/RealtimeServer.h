// Runs the room service (and the chat service beside it, on the same port) on a loopback TCP port inside the
// current process (the game, tests, the kickvale-realtime program): binds 127.0.0.1 on a free port (or the
// one asked for), serves on its own thread, stops on Stop() or destruction.
//
//   auto server = realtime::RealtimeServer::Start(realtime::RealtimeConfig::FromSettings(settings));
//   if (server) settings.Set("webservice.portPhoton", std::to_string(server.Value()->port()));
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "services/realtime/PluginRegistry.h"
#include "services/realtime/RealtimeConfig.h"

namespace realtime {

class RealtimeServer {
  public:
    struct Options {
        // 0 picks a free port.
        int port = 0;
        PluginRegistry plugins = PluginRegistry::BuiltIn();
        // Receives the service's report lines (rooms created and removed, members, refused connections),
        // on the service thread.
        std::function<void(const std::string&)> report;
    };

    [[nodiscard]] static platform::Result<std::unique_ptr<RealtimeServer>> Start(RealtimeConfig config,
                                                                                 Options options);
    [[nodiscard]] static platform::Result<std::unique_ptr<RealtimeServer>> Start(RealtimeConfig config) {
        return Start(std::move(config), Options{});
    }
    ~RealtimeServer();
    RealtimeServer(const RealtimeServer&) = delete;
    RealtimeServer& operator=(const RealtimeServer&) = delete;

    void Stop();
    // Where the chat service beside the rooms hands club records to the web service, for a web service
    // started after this one.
    void SetChatForwardUrl(std::string url);
    [[nodiscard]] int port() const;
    [[nodiscard]] std::string host() const { return "127.0.0.1"; }
    // The names of the rooms that exist now, asked of the service thread; empty when it does not answer
    // within the wait.
    [[nodiscard]] std::vector<std::string> RoomNames(
        std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) const;

  private:
    struct Impl;
    explicit RealtimeServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace realtime
