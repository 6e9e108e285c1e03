#include "platform/FrameSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "tests/support/HangGuard.h"

namespace {

using platform::FrameSocket;
using Kind = FrameSocket::Event::Kind;

using testing_support::kHangGuard;

constexpr int kHangGuardMs = static_cast<int>(std::chrono::milliseconds(kHangGuard).count());

// One listening loopback socket; Accept waits at most the hang guard.
class Listener {
  public:
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd_); }
    int port() const { return port_; }
    int Accept() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, kHangGuardMs) <= 0) return -1;
        return ::accept(fd_, nullptr, nullptr);
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

std::string ReadExactly(int fd, size_t n) {
    std::string out;
    while (out.size() < n) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kHangGuardMs) <= 0) break;
        char buffer[65536];
        const ssize_t got = ::recv(fd, buffer, std::min(sizeof buffer, n - out.size()), 0);
        if (got <= 0) break;
        out.append(buffer, static_cast<size_t>(got));
    }
    return out;
}

// Polls the socket (the hang guard at most) for the next event; events are taken one at a time.
class Events {
  public:
    explicit Events(FrameSocket& socket) : socket_(socket) {}
    std::optional<FrameSocket::Event> Next() {
        const auto deadline = std::chrono::steady_clock::now() + kHangGuard;
        while (pending_.empty() && std::chrono::steady_clock::now() < deadline) {
            for (auto& e : socket_.Poll()) pending_.push_back(std::move(e));
            if (pending_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (pending_.empty()) return std::nullopt;
        auto e = std::move(pending_.front());
        pending_.pop_front();
        return e;
    }
    bool Next(Kind kind, std::string* data = nullptr) {
        auto e = Next();
        if (e && data) *data = e->data;
        return e && e->kind == kind;
    }

  private:
    FrameSocket& socket_;
    std::deque<FrameSocket::Event> pending_;
};

// Connects the socket to the listener; the peer's end, or -1.
int Connected(Listener& listener, FrameSocket& socket, Events& events) {
    socket.Connect("127.0.0.1", listener.port(), kHangGuard);
    const int peer = listener.Accept();
    return peer >= 0 && events.Next(Kind::Connected) ? peer : -1;
}

TEST(FrameSocketTest, CarriesFramesBothWaysAndClosesOnAnOversizedOne) {
    Listener listener;
    FrameSocket socket(64);
    Events events(socket);
    socket.Connect("127.0.0.1", listener.port(), kHangGuard);
    socket.Send("hello");  // queued until the connection is up
    const int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(events.Next(Kind::Connected));
    EXPECT_EQ(ReadExactly(peer, 9), platform::FrameAssembler::Frame("hello"));

    // Two frames written in odd pieces arrive whole and in order.
    const std::string stream = platform::FrameAssembler::Frame("ab") + platform::FrameAssembler::Frame("cde");
    ::send(peer, stream.data(), 3, MSG_NOSIGNAL);
    ::send(peer, stream.data() + 3, stream.size() - 3, MSG_NOSIGNAL);
    std::string data;
    ASSERT_TRUE(events.Next(Kind::Frame, &data));
    EXPECT_EQ(data, "ab");
    ASSERT_TRUE(events.Next(Kind::Frame, &data));
    EXPECT_EQ(data, "cde");

    ::send(peer, "\x41\x00\x00\x00", 4, MSG_NOSIGNAL);
    ASSERT_TRUE(events.Next(Kind::Closed, &data));
    EXPECT_EQ(data, "the peer sent an empty or oversized frame");
    ::close(peer);
}

TEST(FrameSocketTest, ACloseIsReportedAndTheSocketConnectsAgain) {
    Listener listener;
    FrameSocket socket;
    Events events(socket);
    const int first = Connected(listener, socket, events);
    ASSERT_GE(first, 0);
    socket.Close();
    // The stream ends; once this side closes too the close is reported.
    EXPECT_EQ(ReadExactly(first, 1), "");
    ::close(first);
    std::string data;
    ASSERT_TRUE(events.Next(Kind::Closed, &data));
    EXPECT_EQ(data, "closed");
    socket.Send("dropped");

    socket.Connect("127.0.0.1", listener.port(), kHangGuard);
    socket.Send("again");
    const int second = listener.Accept();
    ASSERT_GE(second, 0);
    ASSERT_TRUE(events.Next(Kind::Connected));
    EXPECT_EQ(ReadExactly(second, 9), platform::FrameAssembler::Frame("again"));
    ::close(second);
}

// A close right after sending still delivers every frame queued before it, then ends the stream; a
// frame sent after the close is not written.
TEST(FrameSocketTest, ACloseWritesWhatWasQueuedFirst) {
    Listener listener;
    FrameSocket socket;
    Events events(socket);
    const int peer = Connected(listener, socket, events);
    ASSERT_GE(peer, 0);
    std::string expected;
    // More than the socket buffers hold while the peer is not reading yet.
    for (int i = 0; i < 128; ++i) {
        const std::string body(64 * 1024, static_cast<char>('a' + i % 26));
        socket.Send(body);
        expected += platform::FrameAssembler::Frame(body);
    }
    socket.Close();
    socket.Send("late");
    const std::string got = ReadExactly(peer, expected.size() + 1);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
    ::close(peer);
    std::string data;
    ASSERT_TRUE(events.Next(Kind::Closed, &data));
    EXPECT_EQ(data, "closed");
}

}  // namespace
