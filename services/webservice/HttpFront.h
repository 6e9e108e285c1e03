// The web service's HTTP front over cpp-httplib, with limits of its own so that no client can hold the
// service: a request must arrive whole within a deadline and with no long silence; a request body is read
// only up to a size limit (counted after inflating a compressed body) and a larger one is refused with
// 413 before it is read whole; idle keep-alive connections are closed after a while. A pool that grows up
// to a limit serves the requests; a kept-alive connection between requests holds no worker but waits in
// the pool's epoll set until its next request arrives, so many clients share a few workers. Only POST
// requests carry a body.
#pragma once

#include <httplib.h>

#include <atomic>
#include <cstddef>

#include "services/webservice/ServiceConfig.h"

namespace webservice {

class WebService;

class HttpFront : public httplib::Server {
  public:
    explicit HttpFront(const ServiceConfig& config);
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Serves every service of the web service under "/<name>.php", GET and POST, and the content packs
    // under "/bundles/<name>", GET.
    void Mount(WebService& service);
    // Binds host (port 0: any free port) with a listen queue long enough for many clients at once;
    // returns the port, or -1.
    int Bind(const std::string& host, int port);
    // Connections accepted and not yet closed (waiting for a worker, being served or between requests).
    [[nodiscard]] size_t OpenConnections() const { return openConnections_.load(); }

  private:
    bool process_and_close_socket(socket_t sock) override;
    // Serves the requests of a connection that has served `served`, on a worker, until it closes or waits;
    // `arrived`: its next request has begun to arrive.
    void Serve(socket_t sock, int served, bool arrived);
    // Leaves a connection with no request yet to wait in the pool; false when the server is stopping.
    bool Wait(socket_t sock, int served);
    void Close(socket_t sock);

    void ServePost(WebService& service, const httplib::Request& req, httplib::Response& res,
                   const httplib::ContentReader& reader) const;

    std::atomic<size_t> openConnections_{0};
    // The library's pool while it runs.
    std::atomic<httplib::TaskQueue*> pool_{nullptr};
    size_t maxBodyBytes_;
    int readTimeoutMs_;
    int requestTimeoutMs_;
    int writeTimeoutMs_;
    int keepAliveMs_;
    int keepAliveRequests_;
};

}  // namespace webservice
