/*
 * Builds the service, mounts it on the HTTP front, binds the port and hands the listening loop to
 * a thread of its own. Start returns only once that loop reports running, so a caller can send
 * requests right away. Each failure comes back as a Result, and the half-built object cleans up
 * through its destructor.
 */
#include "services/webservice/EmbeddedServer.h"

#include <chrono>

#include "services/webservice/HttpFront.h"
#include "services/webservice/WebService.h"

namespace webservice {

platform::Result<std::unique_ptr<EmbeddedServer>> EmbeddedServer::Start(ServiceConfig config, int port) {
    auto service = WebService::Create(std::move(config));
    if (!service) return platform::Fail(service.Error());
    std::unique_ptr<EmbeddedServer> self(new EmbeddedServer());
    self->service_ = std::move(service).Value();
    self->server_ = std::make_unique<HttpFront>(self->service_->config());
    self->server_->Mount(*self->service_);
    self->port_ = self->server_->Bind("127.0.0.1", port);
    if (self->port_ <= 0)
        return platform::Fail("the web service cannot bind 127.0.0.1:" + std::to_string(port));
    // The address is known only after Bind: with port 0 the system picks the number, and baseUrl()
    // reads port_.
    self->service_->SetBaseUrl(self->baseUrl());
    HttpFront* server = self->server_.get();
    self->thread_ = std::thread([server] { server->listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server->is_running()) return platform::Fail("the web service did not start");
    return self;
}

EmbeddedServer::~EmbeddedServer() {
    Stop();
}

void EmbeddedServer::Stop() {
    if (server_) server_->stop();
    // A failed bind leaves no thread, and a second Stop finds it already joined; joining either
    // would throw.
    if (thread_.joinable()) thread_.join();
}

size_t EmbeddedServer::openConnections() const {
    return server_ ? server_->OpenConnections() : 0;
}

std::string EmbeddedServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace webservice
