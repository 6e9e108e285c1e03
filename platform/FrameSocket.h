// A TCP connection that carries length-prefixed frames (FrameAssembler), run on a worker thread of its
// own: connecting, reading and writing happen there, and what arrives (the connection coming up, each
// frame body, the close with its reason) queues up until the main thread takes it with Poll(), once a
// frame. Game code never blocks on the network.
//
//   platform::FrameSocket socket;
//   socket.Connect("127.0.0.1", port, std::chrono::seconds(10));
//   socket.Send(body);                       // waits for the connection when it is not up yet
//   for (auto& e : socket.Poll()) ...        // every frame, on the main thread
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameAssembler.h"

namespace platform {

class FrameSocket {
  public:
    struct Event {
        enum class Kind { Connected, Frame, Closed };
        Kind kind = Kind::Frame;
        // The frame body, or the reason of a close.
        std::string data;
    };

    explicit FrameSocket(uint32_t maxFrameBytes = FrameAssembler::kDefaultMaxFrameBytes);
    // Closes the connection and stops the worker.
    ~FrameSocket();
    FrameSocket(const FrameSocket&) = delete;
    FrameSocket& operator=(const FrameSocket&) = delete;

    // Starts connecting; a connection still open is closed first and nothing more is heard of it.
    // Connected or Closed follows; Closed with "connect timed out" when the timeout passes first.
    void Connect(const std::string& host, int port, std::chrono::milliseconds timeout);
    // Queues a frame body (empty bodies are not frames and are dropped). Ignored when not connecting or
    // connected.
    void Send(std::string body);
    // Closes after the frames queued so far have been written (2 s at most; nothing queued later is
    // sent), ending the stream so the peer reads them all. Closed ("closed") follows once the peer has
    // closed its side or the time is up. The destructor and a new Connect close at once.
    void Close();
    // Main thread: what happened since the last call, oldest first.
    [[nodiscard]] std::vector<Event> Poll();

  private:
    struct Worker;
    void StopWorker();

    uint32_t maxFrameBytes_;
    std::shared_ptr<Worker> worker_;
};

}  // namespace platform
