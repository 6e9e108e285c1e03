#include "services/realtime/RealtimeServer.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <future>
#include <iterator>
#include <map>
#include <thread>

#include "protocol/ChatMessages.h"
#include "services/realtime/ChatService.h"
#include "services/realtime/RoomService.h"

namespace realtime {

namespace {

using asio::ip::tcp;
using SessionId = RoomService::SessionId;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kRateWindow{1000};
constexpr std::chrono::milliseconds kFirstAcceptBackOff{50};
constexpr std::chrono::milliseconds kLastAcceptBackOff{2000};

}  // namespace

// Handlers here run one at a time on the service thread. Start touches the state before that
// thread exists, and Stop runs the leftover handlers after joining it.
struct RealtimeServer::Impl : RoomService::Transport, ChatService::Transport {
    // Held by shared_ptr both in the map and in the pending handlers, so its socket, buffers and
    // timers outlive an erase from the map until the last handler has run.
    struct Connection {
        explicit Connection(asio::io_context& io, uint32_t maxFrameBytes)
            : socket(io), frames(maxFrameBytes), deadline(io), resume(io) {}
        tcp::socket socket;
        std::string address;
        platform::FrameAssembler frames;
        std::array<char, 16384> readBuffer{};
        std::deque<std::string> outgoing;
        // What one write is sending: everything that was queued when it started.
        std::vector<std::string> inflight;
        // Bytes in outgoing and inflight together; a frame is subtracted only once its write has
        // completed, so a stalled write still counts against maxQueuedBytes.
        size_t queuedBytes = 0;
        bool writing = false;
        // Close once the queue is sent; read nothing more.
        bool closing = false;
        // Set once the connection has left the map. Handlers still pending check it and return
        // without touching the services.
        bool closed = false;
        // Routed by the first frame: a chat connect makes this a chat connection.
        bool routed = false;
        bool chat = false;
        // The first frame (the client's hello) has come; until then the connect deadline runs.
        bool greeted = false;
        // The connect deadline, then the deadline of a frame that has started to arrive.
        asio::steady_timer deadline;
        // True while the deadline timer is guarding a half-received frame; it keeps Drain from
        // starting that deadline again with every piece that arrives.
        bool frameDeadline = false;
        // What the connection sent in the present rate window; above the limits it is not read until
        // the window is over.
        Clock::time_point windowStart = Clock::now();
        int32_t messages = 0;
        size_t bytes = 0;
        asio::steady_timer resume;
        bool throttled = false;
    };

    // Members are built in declaration order: config and service take their settings before
    // settings.chat is moved out, and report is in place before the services receive it.
    Impl(RealtimeConfig settings, Options options)
        : config(settings),
          acceptor(io),
          acceptRetry(io),
          report(std::move(options.report)),
          service(settings, std::move(options.plugins), *this, report),
          chat(std::move(settings.chat), *this, ChatService::HttpForwarder(), report) {}

    // ---- Transport (service thread) ----
    void Send(SessionId id, const protocol::ServiceMessage& message) override {
        auto it = connections.find(id);
        if (it == connections.end() || it->second->closing) return;
        Connection& c = *it->second;
        std::string frame = protocol::EncodeFrame(message);
        // The new frame is counted before the check, so the one that crosses the limit closes the
        // connection and is not queued.
        c.queuedBytes += frame.size();
        if (c.queuedBytes > config.maxQueuedBytes) {
            Report("closing a connection that does not read what it is sent");
            CloseNow(id);
            return;
        }
        c.outgoing.push_back(std::move(frame));
        Flush(id);
    }

    void Close(SessionId id) override {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        // From here Send drops new frames and Drain handles no more. If a write is running, its
        // completion handler closes the socket after the queue is empty, so frames queued before
        // Close still go out.
        it->second->closing = true;
        if (!it->second->writing) {
            // Let the service finish what it is doing before it hears of the close.
            asio::post(io, [this, id] { CloseNow(id); });
        }
    }

    RoomService::TimerId StartTimer(std::chrono::milliseconds after, std::function<void()> fn) override {
        // Ids only grow and are not reused, so a late cancel with an old id finds nothing instead
        // of hitting a newer timer.
        const RoomService::TimerId id = nextTimer++;
        auto timer = std::make_unique<asio::steady_timer>(io, after);
        timer->async_wait([this, id](const std::error_code& error) {
            if (error) return;
            // Cancelling cannot call back a handler that is already queued without an error. The
            // map lookup catches that case: a cancelled timer has no entry, so its work does not
            // run.
            auto it = timers.find(id);
            if (it == timers.end()) return;
            // Take the work out first: it may cancel timers, this one included.
            auto work = std::move(it->second.fn);
            timers.erase(it);
            Guard("a timer", [&] { work(); });
        });
        // Storing the entry after async_wait is in time, because asio does not run the handler
        // inside async_wait itself, even when the delay is zero.
        timers[id] = Timer{std::move(timer), std::move(fn)};
        return id;
    }

    void CancelTimer(RoomService::TimerId id) override {
        auto it = timers.find(id);
        if (it == timers.end()) return;
        it->second.timer->cancel();
        timers.erase(it);
    }

    // ---- connections ----
    void Accept() {
        // The connection is made before its socket is accepted, since async_accept needs a socket
        // to fill. One accept is pending at a time, and its handler starts the next.
        auto connection = std::make_shared<Connection>(io, config.maxFrameBytes);
        acceptor.async_accept(connection->socket, [this, connection](const std::error_code& error) {
            if (error) {
                if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
                // Out of descriptors or the like: wait instead of spinning on the error.
                acceptBackOff = std::clamp(acceptBackOff * 2, kFirstAcceptBackOff, kLastAcceptBackOff);
                Report("accepting failed (" + error.message() + "); trying again in " +
                       std::to_string(acceptBackOff.count()) + " ms");
                acceptRetry.expires_after(acceptBackOff);
                acceptRetry.async_wait([this](const std::error_code& e) {
                    if (!e && acceptor.is_open()) Accept();
                });
                return;
            }
            acceptBackOff = std::chrono::milliseconds(0);
            Open(connection);
            Accept();
        });
    }

    void Open(const std::shared_ptr<Connection>& c) {
        std::error_code error;
        const tcp::endpoint remote = c->socket.remote_endpoint(error);
        c->address = error ? std::string("?") : remote.address().to_string();
        // Indexing creates a zero entry for a new address. That is why a refusal below erases it
        // again when the count was 0; otherwise refused addresses would pile up in the map.
        const int32_t fromAddress = perAddress[c->address];
        // The counts do not yet include this connection, so with a limit of 64 per address the
        // 64th is accepted and the 65th refused.
        if (static_cast<int32_t>(connections.size()) >= config.maxConnections ||
            fromAddress >= config.maxConnectionsPerAddress) {
            Report("refusing a connection from " + c->address + ": " + std::to_string(connections.size()) +
                   " open, " + std::to_string(fromAddress) + " from that address");
            c->socket.close(error);
            if (fromAddress == 0) perAddress.erase(c->address);
            return;
        }
        ++perAddress[c->address];
        // Turns off the coalescing of small packets, so a short frame is not held back until
        // earlier data is acknowledged.
        c->socket.set_option(tcp::no_delay(true), error);
        const SessionId id = nextSession++;
        connections[id] = c;
        // Each connection starts out with the room service, before any byte is read; RouteToChat
        // takes it away again if the first frame turns out to be a chat connect.
        Guard("opening a connection", [&] { service.OnOpen(id); });
        Arm(id, c, std::chrono::milliseconds(config.connectTimeoutMs), "sent no hello");
        Read(id);
    }

    // Closes the connection when the deadline passes first.
    void Arm(SessionId id, const std::shared_ptr<Connection>& c, std::chrono::milliseconds after,
             const char* why) {
        // Setting a new expiry cancels the wait already pending on this timer, so a connection has
        // one deadline at a time.
        c->deadline.expires_after(after);
        c->deadline.async_wait([this, id, c, why](const std::error_code& error) {
            if (error || c->closed) return;
            Report(std::string("closing a connection that ") + why + " in time");
            CloseNow(id);
        });
    }

    // One read is pending per connection, because readBuffer is shared by its reads. Drain starts
    // the next one only after the bytes have been taken over by the assembler.
    void Read(SessionId id) {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        auto c = it->second;
        c->socket.async_read_some(
            asio::buffer(c->readBuffer), [this, id, c](const std::error_code& error, size_t n) {
                if (c->closed) return;
                if (error) {
                    CloseNow(id);
                    return;
                }
                // Raw bytes are counted, length prefixes and unfinished frames included, so a
                // client cannot stay under the byte limit by never completing a frame.
                c->bytes += n;
                if (!c->frames.Append(c->readBuffer.data(), n)) {
                    Report("closing a connection that sent an empty or oversized frame");
                    CloseNow(id);
                    return;
                }
                Drain(id, c);
            });
    }

    // Handles the frames that have come whole, as far as the connection's rate allows, then reads on
    // (or waits for the next rate window).
    void Drain(SessionId id, const std::shared_ptr<Connection>& c) {
        const Clock::time_point now = Clock::now();
        if (now - c->windowStart >= kRateWindow) {
            c->windowStart = now;
            c->messages = 0;
            c->bytes = 0;
        }
        // The closing flag is tested before each frame, because handling the previous one may have
        // closed the connection. Frames beyond the message limit stay in the assembler for the
        // next window.
        while (!c->closing && c->messages < config.maxMessagesPerSecond) {
            auto body = c->frames.Next();
            if (!body) break;
            ++c->messages;
            // Any complete frame ends the connect deadline, even one that fails to decode below
            // and closes the connection.
            if (!c->greeted) {
                c->greeted = true;
                c->deadline.cancel();
            }
            if (RouteToChat(id, *c, *body)) continue;
            protocol::ClientMessage message;
            if (!protocol::Decode(*body, message)) {
                Report("closing a connection that sent a frame it cannot read");
                CloseNow(id);
                return;
            }
            Guard("handling a message", [&] { service.OnMessage(id, std::move(message)); });
        }
        // Returning without a new Read is what stops reading a connection that is on its way out;
        // a write still running finishes the close.
        if (c->closing) return;
        if (c->greeted) {
            // A frame that has started must come whole within its deadline.
            if (c->frames.partial() && !c->frameDeadline) {
                c->frameDeadline = true;
                Arm(id, c, std::chrono::milliseconds(config.frameTimeoutMs), "left a frame unfinished");
            } else if (!c->frames.partial() && c->frameDeadline) {
                c->frameDeadline = false;
                c->deadline.cancel();
            }
        }
        // Bytes are checked only after the loop, so the frames of the last read are still handled.
        // With the default of 2097152 bytes, 128 full reads of 16384 in one window reach the
        // limit.
        if (c->messages >= config.maxMessagesPerSecond ||
            c->bytes >= static_cast<size_t>(config.maxBytesPerSecond)) {
            if (!c->throttled) Report("throttling a connection that sends too much");
            c->throttled = true;
            // The service is not reading it: a frame left half read is not the client's delay.
            if (c->frameDeadline) {
                c->frameDeadline = false;
                c->deadline.cancel();
            }
            // Waits for the rest of the window, not a full second: a limit reached 300 ms in
            // pauses reading for 700 ms. An expiry already past fires at once.
            c->resume.expires_at(c->windowStart + kRateWindow);
            c->resume.async_wait([this, id, c](const std::error_code& error) {
                if (error || c->closed) return;
                c->windowStart = Clock::now();
                c->messages = 0;
                c->bytes = 0;
                // Goes back to Drain and not to Read, because whole frames may already be waiting
                // in the assembler and the client might send nothing more to trigger them.
                Drain(id, c);
            });
            return;
        }
        Read(id);
    }

    // Writes everything queued for the connection in one go.
    void Flush(SessionId id) {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        auto c = it->second;
        // Only one write may run per socket, or the pieces of two frames could interleave. Frames
        // that arrive meanwhile wait in outgoing and go out together in the next batch.
        if (c->writing || c->outgoing.empty()) return;
        c->writing = true;
        c->inflight.assign(std::make_move_iterator(c->outgoing.begin()),
                           std::make_move_iterator(c->outgoing.end()));
        c->outgoing.clear();
        // These buffers only point into the strings of inflight, which must stay unchanged until
        // the write completes. New frames go to outgoing for that reason.
        std::vector<asio::const_buffer> buffers;
        buffers.reserve(c->inflight.size());
        for (const std::string& frame : c->inflight) buffers.push_back(asio::buffer(frame));
        asio::async_write(c->socket, buffers, [this, id, c](const std::error_code& error, size_t) {
            c->writing = false;
            if (c->closed) return;
            if (error) {
                CloseNow(id);
                return;
            }
            for (const std::string& frame : c->inflight) c->queuedBytes -= frame.size();
            c->inflight.clear();
            // Queued frames go before the close, so a closing connection reaches CloseNow here
            // only when nothing is left to send.
            if (!c->outgoing.empty()) {
                Flush(id);
            } else if (c->closing) {
                CloseNow(id);
            }
        });
    }

    // Can be called more than once for an id: the first call erases the entry and later ones
    // return, so the owning service hears of the close once.
    void CloseNow(SessionId id) {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        auto c = it->second;
        // Erased before the service is told, so whatever the service tries to send to this id
        // while handling the close is dropped by Send.
        connections.erase(it);
        if (--perAddress[c->address] <= 0) perAddress.erase(c->address);
        c->closed = true;
        c->closing = true;
        c->deadline.cancel();
        c->resume.cancel();
        std::error_code ignored;
        c->socket.shutdown(tcp::socket::shutdown_both, ignored);
        c->socket.close(ignored);
        Guard("closing a connection", [&] {
            if (c->chat) {
                chat.OnClosed(id);
            } else {
                service.OnClosed(id);
            }
        });
    }

    // ---- the chat service's connections ----
    // A connection whose first frame is a chat connect belongs to the chat service from then on; true
    // when the frame was the chat's (handled, or its connection closed).
    bool RouteToChat(SessionId id, Connection& c, const std::string& body) {
        // The choice is made on the first frame only. A chat connect sent later on a room
        // connection is decoded as a room message like any other.
        if (!c.routed) {
            c.routed = true;
            if (protocol::IsChatConnect(body)) {
                c.chat = true;
                Guard("opening a chat connection", [&] {
                    // Open announced this id to the room service, so it is withdrawn there before
                    // the chat service takes over the same id. CloseNow later looks at the chat
                    // flag to tell the right one.
                    service.OnClosed(id);
                    chat.OnOpen(id);
                });
            }
        }
        if (!c.chat) return false;
        protocol::ChatClientMessage message;
        if (!protocol::DecodeChat(body, message)) {
            Report("closing a chat connection that sent a frame it cannot read");
            CloseNow(id);
            return true;
        }
        Guard("handling a chat message", [&] { chat.OnMessage(id, std::move(message)); });
        return true;
    }

    // The overload for chat messages shares the queue, the byte limit and Flush with the room
    // messages; only the encoding differs.
    void Send(SessionId id, const protocol::ChatServiceMessage& message) override {
        auto it = connections.find(id);
        if (it == connections.end() || it->second->closing) return;
        Connection& c = *it->second;
        std::string frame = protocol::EncodeChatFrame(message);
        c.queuedBytes += frame.size();
        if (c.queuedBytes > config.maxQueuedBytes) {
            Report("closing a chat connection that does not read what it is sent");
            CloseNow(id);
            return;
        }
        c.outgoing.push_back(std::move(frame));
        Flush(id);
    }

    // Keeps a standard exception thrown by one message or timer from unwinding into the io loop.
    // The work is abandoned where it threw, and the caller goes on with its next step.
    template <class Fn>
    void Guard(const char* what, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Report(std::string("error while ") + what + ": " + e.what());
        }
    }

    void Report(const std::string& line) {
        if (report) report(line);
    }

    // Closes the sockets and cancels the waits without calling OnClosed on either service. The
    // closed flag is set first, so handlers that end with an error return early.
    void Shutdown() {
        std::error_code ignored;
        acceptor.close(ignored);
        acceptRetry.cancel();
        for (auto& [id, c] : connections) {
            c->closed = true;
            c->deadline.cancel();
            c->resume.cancel();
            c->socket.close(ignored);
        }
        perAddress.clear();
        connections.clear();
        for (auto& [id, t] : timers) t.timer->cancel();
        timers.clear();
    }

    struct Timer {
        std::unique_ptr<asio::steady_timer> timer;
        std::function<void()> fn;
    };

    // Declared so that the service goes first (its rooms cancel timers) and the io context last.
    RealtimeConfig config;
    asio::io_context io;
    std::map<RoomService::TimerId, Timer> timers;
    std::map<SessionId, std::shared_ptr<Connection>> connections;
    std::map<std::string, int32_t> perAddress;
    tcp::acceptor acceptor;
    asio::steady_timer acceptRetry;
    std::chrono::milliseconds acceptBackOff{0};
    std::function<void(const std::string&)> report;
    RoomService service;
    ChatService chat;
    SessionId nextSession = 1;
    RoomService::TimerId nextTimer = 1;
    int port = 0;
    std::thread thread;
    bool stopped = false;
};

platform::Result<std::unique_ptr<RealtimeServer>> RealtimeServer::Start(RealtimeConfig config,
                                                                        Options options) {
    const int wanted = options.port;
    // Port 0 is allowed and lets the system pick a free port, which is read back from the acceptor
    // below.
    if (wanted < 0 || wanted > 65535) return platform::Fail("the room service port must be 0 to 65535");
    auto impl = std::make_unique<Impl>(std::move(config), std::move(options));
    std::error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(wanted));
    impl->acceptor.open(endpoint.protocol(), error);
    // Set before bind, where it takes effect: a restarted service can then bind its port while old
    // connections on it are still winding down.
    if (!error) impl->acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) impl->acceptor.bind(endpoint, error);
    if (!error) impl->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        return platform::Fail("the room service cannot listen on 127.0.0.1:" + std::to_string(wanted) + ": " +
                              error.message());
    impl->port = impl->acceptor.local_endpoint().port();
    // The first accept is queued before the thread starts, because io.run returns as soon as it
    // has no work and the thread would end at once.
    impl->Accept();
    Impl* raw = impl.get();
    impl->thread = std::thread([raw] {
        // A handler that throws past its guard must not end the service.
        for (;;) {
            try {
                raw->io.run();
                return;
            } catch (const std::exception& e) {
                raw->Report(std::string("service thread error: ") + e.what());
            }
        }
    });
    return std::unique_ptr<RealtimeServer>(new RealtimeServer(std::move(impl)));
}

RealtimeServer::RealtimeServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

RealtimeServer::~RealtimeServer() {
    Stop();
}

void RealtimeServer::Stop() {
    if (!impl_ || impl_->stopped) return;
    // Set first, so a second call, such as the destructor's after an explicit Stop, returns at
    // once.
    impl_->stopped = true;
    Impl* raw = impl_.get();
    // Posted so that the maps are cleared on the thread that uses them; stopping the context then
    // makes run return there, and the join can finish.
    asio::post(raw->io, [raw] {
        raw->Shutdown();
        raw->io.stop();
    });
    if (raw->thread.joinable()) raw->thread.join();
    // Run the aborted handlers so that nothing they hold outlives the service.
    raw->io.restart();
    // Returns once the remaining handlers have run. The accept handler sees the acceptor closed
    // and starts no new accept, so nothing keeps this loop alive.
    raw->io.run();
}

void RealtimeServer::SetChatForwardUrl(std::string url) {
    if (impl_->stopped) return;
    Impl* raw = impl_.get();
    asio::post(raw->io, [raw, url = std::move(url)]() mutable { raw->chat.SetForwardUrl(std::move(url)); });
}

int RealtimeServer::port() const {
    return impl_->port;
}

std::vector<std::string> RealtimeServer::RoomNames(std::chrono::milliseconds wait) const {
    if (impl_->stopped) return {};
    // Shared with the posted task, because after a timeout this call returns while the task may
    // still run and set the value.
    auto promise = std::make_shared<std::promise<std::vector<std::string>>>();
    auto future = promise->get_future();
    Impl* raw = impl_.get();
    asio::post(raw->io, [raw, promise] { promise->set_value(raw->service.RoomNames()); });
    // A timeout gives an empty list, the same as no rooms. Called on the service thread this would
    // use up the whole wait, since the task could not run meanwhile.
    if (future.wait_for(wait) != std::future_status::ready) return {};
    return future.get();
}

}  // namespace realtime
