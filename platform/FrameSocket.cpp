/*
 * Carries frames over a TCP connection that lives on a thread of its own. Connect makes a Worker
 * and starts its thread; Send and Close post work to the worker's io context, so that socket,
 * timer and outgoing queue are left to its handlers. Received bytes go through the FrameAssembler
 * and become events, which wait under a mutex until Poll takes them. A worker serves one
 * connection: the next Connect stops it and makes another, and events not yet polled go with it.
 */
#include "platform/FrameSocket.h"

#include <asio.hpp>

#include <array>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

using asio::ip::tcp;

namespace {
// How long a close waits for queued frames to go out and for the peer to close its side.
constexpr std::chrono::seconds kCloseFlushLimit{2};
}  // namespace

// One connection: its io context runs on its own thread; the queue of events is the only state both
// threads touch.
struct FrameSocket::Worker : std::enable_shared_from_this<Worker> {
    explicit Worker(uint32_t maxFrameBytes) : socket(io), resolver(io), timer(io), frames(maxFrameBytes) {}

    // Sets up the timeout and the lookup before the thread starts, because run() returns as soon
    // as the context has no work. The handlers hold self, which keeps the worker alive while an
    // operation is pending. One timeout covers lookup and connecting together.
    void Start(const std::string& host, int port, std::chrono::milliseconds timeout) {
        auto self = shared_from_this();
        timer.expires_after(timeout);
        timer.async_wait([self](const std::error_code& error) {
            // A wait that expired just before OnConnect cancelled it still arrives without an
            // error, so connected is checked too.
            if (!error && !self->connected) self->Finish("connect timed out");
        });
        resolver.async_resolve(host, std::to_string(port),
                               [self](const std::error_code& error, tcp::resolver::results_type endpoints) {
                                   // The timeout or a close may have ended the connection during
                                   // the lookup; connecting now would open the socket again.
                                   if (self->finished) return;
                                   if (error) {
                                       self->Finish("cannot resolve the host: " + error.message());
                                       return;
                                   }
                                   asio::async_connect(self->socket, endpoints,
                                                       [self](const std::error_code& e,
                                                              const tcp::endpoint&) { self->OnConnect(e); });
                               });
        thread = std::thread([self] {
            try {
                self->io.run();
            } catch (const std::exception& e) {
                // An exception that left the thread function would end the program.
                self->Push({Event::Kind::Closed, std::string("socket error: ") + e.what()});
            }
        });
    }

    void OnConnect(const std::error_code& error) {
        if (finished) return;
        if (error) {
            Finish("cannot connect: " + error.message());
            return;
        }
        connected = true;
        timer.cancel();
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        // Pushed before the first read, so Connected comes ahead of any frame. Write then sends
        // what was queued while connecting.
        Push({Event::Kind::Connected, {}});
        Read();
        Write();
    }

    void Read() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(buffer), [self](const std::error_code& error, size_t n) {
            if (self->finished) return;
            // A close under way waits only for the peer to see the end of what was sent.
            if (self->closing) {
                if (error) {
                    self->Finish("closed");
                } else {
                    self->Read();
                }
                return;
            }
            if (error) {
                self->Finish(error == asio::error::eof ? "closed by the peer"
                                                       : "connection lost: " + error.message());
                return;
            }
            if (!self->frames.Append(self->buffer.data(), n)) {
                self->Finish("the peer sent an empty or oversized frame");
                return;
            }
            while (auto body = self->frames.Next()) self->Push({Event::Kind::Frame, std::move(*body)});
            self->Read();
        });
    }

    void Queue(std::string frame) {
        if (finished || closing) return;
        outgoing.push_back(std::move(frame));
        if (connected) Write();
    }

    // Keeps one write in flight: async_write may take several steps, and a second one could mix
    // its bytes into the first frame. The handler starts the next write.
    void Write() {
        if (writing || outgoing.empty() || finished) return;
        writing = true;
        auto self = shared_from_this();
        // The buffer only points at the front string, which must stay in the queue until the
        // handler pops it; push_back on a deque leaves it in place.
        asio::async_write(socket, asio::buffer(outgoing.front()),
                          [self](const std::error_code& error, size_t) {
                              self->writing = false;
                              if (self->finished) return;
                              if (error) {
                                  self->Finish("connection lost: " + error.message());
                                  return;
                              }
                              self->outgoing.pop_front();
                              if (self->closing && self->outgoing.empty()) {
                                  self->EndSending();
                              } else {
                                  self->Write();
                              }
                          });
    }

    // Closes once what was queued before has been written, within kCloseFlushLimit: the end of the
    // stream goes after the last frame, and the socket closes when the peer has closed its side. Before
    // the connection is up there is nothing to flush.
    void CloseAfterFlush() {
        if (finished || closing) return;
        if (!connected) {
            Finish("closed");
            return;
        }
        closing = true;
        auto self = shared_from_this();
        timer.expires_after(kCloseFlushLimit);
        timer.async_wait([self](const std::error_code& error) {
            if (!error) self->Finish("closed");
        });
        // With a write in flight, its handler ends the sending once the queue is empty.
        if (!writing && outgoing.empty()) EndSending();
    }

    void EndSending() {
        std::error_code ignored;
        // Only the sending half is shut, so that Read can still see the peer close.
        socket.shutdown(tcp::socket::shutdown_send, ignored);
    }

    // Ends the connection once, with the reason the main thread hears.
    void Finish(const std::string& reason) {
        if (finished) return;
        // Set before the cancelling, since cancelled operations still call their handlers, which
        // return when they see it.
        finished = true;
        std::error_code ignored;
        timer.cancel();
        resolver.cancel();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        outgoing.clear();
        Push({Event::Kind::Closed, reason});
    }

    void Push(Event event) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(event));
    }

    std::vector<Event> Take() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Event> out(std::make_move_iterator(events.begin()),
                               std::make_move_iterator(events.end()));
        events.clear();
        return out;
    }

    // Declared before socket, resolver and timer, which are built on it and must be destroyed
    // before it.
    asio::io_context io;
    tcp::socket socket;
    tcp::resolver resolver;
    asio::steady_timer timer;
    FrameAssembler frames;
    std::array<char, 16384> buffer{};
    std::deque<std::string> outgoing;
    bool connected = false;
    bool writing = false;
    // Close() asked: nothing more is queued, what is queued is still written.
    bool closing = false;
    bool finished = false;
    std::thread thread;

    std::mutex mutex;
    std::deque<Event> events;
};

FrameSocket::FrameSocket(uint32_t maxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

// Does not flush: frames not yet written are dropped, even when Close was called just before.
FrameSocket::~FrameSocket() {
    StopWorker();
}

void FrameSocket::Connect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    StopWorker();
    worker_ = std::make_shared<Worker>(maxFrameBytes_);
    worker_->Start(host, port, timeout);
}

void FrameSocket::Send(std::string body) {
    // An empty body is dropped because a FrameAssembler at the other end would refuse its zero
    // length for good.
    if (!worker_ || body.empty()) return;
    auto worker = worker_;
    asio::post(worker->io,
               [worker, frame = FrameAssembler::Frame(body)]() mutable { worker->Queue(std::move(frame)); });
}

void FrameSocket::Close() {
    if (!worker_) return;
    auto worker = worker_;
    asio::post(worker->io, [worker] { worker->CloseAfterFlush(); });
}

std::vector<FrameSocket::Event> FrameSocket::Poll() {
    if (!worker_) return {};
    return worker_->Take();
}

void FrameSocket::StopWorker() {
    if (!worker_) return;
    auto worker = std::move(worker_);
    // Finish is posted, not called, as the socket belongs to the worker's thread while that runs.
    asio::post(worker->io, [worker] {
        worker->Finish("closed");
        worker->io.stop();
    });
    if (worker->thread.joinable()) worker->thread.join();
    // Handlers still queued hold the worker; let them go with the io context.
    worker->io.restart();
    // The restart is needed because a stopped context runs nothing. The leftover handlers now run
    // on this thread, find finished set and return, which releases their references to the worker.
    worker->io.poll();
}

}  // namespace platform
