// A queue of work handed to the main thread: worker threads (HTTP, sockets, simulation) post completions
// here and the frame loop runs them during its input stage, so game code only ever runs on the main thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class Dispatcher {
public:
    // Thread-safe: queues fn to run on the thread that calls Drain.
    void Post(std::function<void()> fn);
    // Runs what was queued before the call; work posted while draining waits for the next drain.
    // Returns how many items ran.
    int Drain();
    [[nodiscard]] bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace engine
