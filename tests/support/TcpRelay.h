// A loopback TCP relay a test owns: it accepts connections on a port of its own and pipes each one to a
// target port, so the test can cut a client's connection (Cut) or hold new ones back (Hold) while the
// programs on both ends go on, or keep new connections waiting unanswered (Park) until it lets them through
// (Release). Connections are numbered in the order they were accepted. Header-only.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {

class TcpRelay {
  public:
    explicit TcpRelay(int targetPort) : target_(targetPort) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 16);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~TcpRelay() {
        stop_ = true;
        acceptor_.join();
        ::close(listen_);
        std::lock_guard<std::mutex> lock(mutex_);
        for (int client : waiting_) ::close(client);
        for (auto& p : pipes_) {
            p->cut = true;
            if (p->worker.joinable()) p->worker.join();
        }
    }
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    [[nodiscard]] int port() const { return port_; }
    // Connections accepted so far.
    [[nodiscard]] size_t accepted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return pipes_.size();
    }
    // Ends connection n (0 first) on both sides at once.
    void Cut(size_t n) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (n < pipes_.size()) pipes_[n]->cut = true;
    }
    // While held, new connections are closed as soon as they arrive.
    void Hold(bool held) { held_ = held; }
    // While parked, new connections are accepted but not piped on; Release pipes the waiting ones on.
    void Park(bool parked) { parked_ = parked; }
    [[nodiscard]] size_t waiting() {
        std::lock_guard<std::mutex> lock(mutex_);
        return waiting_.size();
    }
    void Release() {
        std::vector<int> clients;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            clients.swap(waiting_);
        }
        for (int client : clients) Open(client);
    }

  private:
    struct Pipe {
        int a = -1;
        int b = -1;
        std::atomic<bool> cut{false};
        std::thread worker;
    };

    void AcceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0) continue;
            if (held_) {
                ::close(client);
                continue;
            }
            if (parked_) {
                std::lock_guard<std::mutex> lock(mutex_);
                waiting_.push_back(client);
                continue;
            }
            Open(client);
        }
    }
    void Open(int client) {
        {
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<uint16_t>(target_));
            if (::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(server);
                ::close(client);
                return;
            }
            auto pipe = std::make_unique<Pipe>();
            pipe->a = client;
            pipe->b = server;
            Pipe* raw = pipe.get();
            raw->worker = std::thread([this, raw] { Run(*raw); });
            std::lock_guard<std::mutex> lock(mutex_);
            pipes_.push_back(std::move(pipe));
        }
    }
    void Run(Pipe& p) {
        char buffer[16384];
        while (!p.cut && !stop_) {
            pollfd fds[2] = {{p.a, POLLIN, 0}, {p.b, POLLIN, 0}};
            if (::poll(fds, 2, 20) <= 0) continue;
            bool closed = false;
            for (int i = 0; i < 2 && !closed; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    closed = true;
                    break;
                }
                const int to = i == 0 ? p.b : p.a;
                for (ssize_t sent = 0; sent < n;) {
                    const ssize_t w = ::send(to, buffer + sent, static_cast<size_t>(n - sent), MSG_NOSIGNAL);
                    if (w <= 0) {
                        closed = true;
                        break;
                    }
                    sent += w;
                }
            }
            if (closed) break;
        }
        ::shutdown(p.a, SHUT_RDWR);
        ::shutdown(p.b, SHUT_RDWR);
        ::close(p.a);
        ::close(p.b);
    }

    int target_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> held_{false};
    std::atomic<bool> parked_{false};
    std::vector<int> waiting_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Pipe>> pipes_;
    std::thread acceptor_;
};

}  // namespace testing_support
