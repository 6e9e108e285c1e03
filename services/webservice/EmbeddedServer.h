// Runs the web service on a loopback port (the game, tests, benchmarks, kickvale-webservice): binds
// 127.0.0.1 on a free port (or the one asked for), serves on its own thread through the limits of
// HttpFront, stops on Stop() or destruction.
//
//   auto server = webservice::EmbeddedServer::Start(webservice::ServiceConfig::FromSettings(settings));
//   if (server) settings.Set("gameVersionUrl", server.Value()->versionUrl());
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "platform/Result.h"
#include "services/webservice/ServiceConfig.h"

namespace webservice {

class HttpFront;
class WebService;

class EmbeddedServer {
  public:
    // port 0 picks a free port.
    [[nodiscard]] static platform::Result<std::unique_ptr<EmbeddedServer>> Start(ServiceConfig config,
                                                                                 int port = 0);
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    void Stop();
    [[nodiscard]] int port() const { return port_; }
    // "http://127.0.0.1:<port>/": the base address of every service (urlWS).
    [[nodiscard]] std::string baseUrl() const;
    // The version service's address, what the game's "gameVersionUrl" setting names.
    [[nodiscard]] std::string versionUrl() const { return baseUrl() + "gameInfoURL.php"; }
    [[nodiscard]] WebService& service() { return *service_; }
    // Connections the service holds (waiting for a worker or being served); 0 once every client has
    // closed its connections and the service's workers are done with them.
    [[nodiscard]] size_t openConnections() const;

  private:
    EmbeddedServer() = default;

    std::unique_ptr<WebService> service_;
    std::unique_ptr<HttpFront> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace webservice
