/*
 * Hands work from other threads to the thread that calls Drain, in the order it was posted.
 */
#include "engine/Dispatcher.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace engine {

void Dispatcher::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

int Dispatcher::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The lock covers only the swap, so an item may itself call Post without deadlock, and
        // posting threads do not wait for the batch to run.
        batch.swap(queue_);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Dispatcher: a main-thread completion threw: ") + e.what());
        }
    }
    return static_cast<int>(batch.size());
}

bool Dispatcher::Empty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

}  // namespace engine
