// A blocking TCP client of the room service for tests: sends frames (or raw bytes) and reads the
// service's messages one by one. Every wait has a bound, so a missing answer fails the test instead of
// hanging it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/FrameAssembler.h"
#include "protocol/RoomMessages.h"
#include "tests/support/HangGuard.h"

namespace testing_support {

class RawRoomClient {
  public:
    static constexpr std::chrono::milliseconds kWait = kHangGuard;

    explicit RawRoomClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
        int one = 1;
        if (fd_ >= 0) ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~RawRoomClient() { Close(); }
    RawRoomClient(const RawRoomClient&) = delete;
    RawRoomClient& operator=(const RawRoomClient&) = delete;

    [[nodiscard]] bool ok() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool SendRaw(const std::string& bytes) {
        size_t sent = 0;
        while (fd_ >= 0 && sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return sent == bytes.size();
    }
    bool Send(const protocol::ClientMessage& message) { return SendRaw(protocol::EncodeFrame(message)); }

    // The next message, or nothing when none comes within the wait (or the connection closed).
    std::optional<protocol::ServiceMessage> Receive(std::chrono::milliseconds wait = kWait) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (auto body = frames_.Next()) {
                protocol::ServiceMessage message;
                if (!protocol::Decode(*body, message)) return std::nullopt;
                return message;
            }
            if (!ReadSome(deadline)) return std::nullopt;
        }
    }

    // The next message when it is a T; nothing otherwise.
    template <class T>
    std::optional<T> Expect(std::chrono::milliseconds wait = kWait) {
        auto message = Receive(wait);
        if (!message || !std::holds_alternative<T>(*message)) return std::nullopt;
        return std::get<T>(*message);
    }

    // Skips other messages until a T arrives.
    template <class T>
    std::optional<T> WaitFor(std::chrono::milliseconds wait = kWait) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            auto message = Receive(std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now()));
            if (!message) return std::nullopt;
            if (std::holds_alternative<T>(*message)) return std::get<T>(*message);
        }
        return std::nullopt;
    }

    // Nothing arrives within the wait (the connection stays open and quiet).
    bool Quiet(std::chrono::milliseconds wait = std::chrono::milliseconds(200)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!frames_.Next()) {
            if (!ReadSome(deadline)) return !closed_;
        }
        return false;
    }

    // The service closed the connection within the wait (messages before the close are skipped).
    bool ClosedByPeer(std::chrono::milliseconds wait = kWait) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!closed_) {
            if (!ReadSome(deadline)) break;
        }
        return closed_;
    }

    // Connects with the game version and a nickname; true when the service accepts.
    bool Hello(const std::string& nickname, const std::string& userId = {},
               const std::string& version = "1.0") {
        if (!Send(protocol::ConnectRequest{version, nickname, userId})) return false;
        return Expect<protocol::ConnectedMessage>().has_value();
    }

  private:
    bool ReadSome(std::chrono::steady_clock::time_point deadline) {
        if (fd_ < 0 || closed_) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[16384];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        return frames_.Append(buffer, static_cast<size_t>(n));
    }

    int fd_ = -1;
    bool closed_ = false;
    platform::FrameAssembler frames_{16 * 1024 * 1024};
};

}  // namespace testing_support
