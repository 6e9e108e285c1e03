/*
 * Hands out job indices from one shared counter to the calling thread and to workers that sleep
 * between runs. Run publishes the job under the mutex with a new generation, wakes the workers it
 * needs, drains indices as world 0 and waits for busy_ to reach zero. Resize must not overlap a
 * Run, since it joins and replaces the threads.
 */
#include "bot/IASearchWorkers.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"

IASearchWorkers::~IASearchWorkers() {
    Resize(1);
}

void IASearchWorkers::Resize(int threads) {
    const size_t wanted = threads > 1 ? static_cast<size_t>(threads - 1) : 0;
    if (wanted == workers_.size()) return;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    for (auto& wake : wake_) wake->notify_one();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
    wake_.clear();
    quit_ = false;
    // Filled before any thread starts, because Work reads wake_ without the lock and a later
    // push_back could move its array.
    for (size_t i = 0; i < wanted; ++i) wake_.push_back(std::make_unique<std::condition_variable>());
    for (size_t i = 0; i < wanted; ++i) {
        // Without the current generation as its start, a new worker could take a finished run for
        // a new one and push busy_ below zero.
        workers_.emplace_back([this, i, seen = generation_] { Work(static_cast<int>(i) + 1, seen); });
    }
}

int IASearchWorkers::ThreadsFor(int count) const {
    // With 8 threads, 3 jobs give 3 and 0 jobs give 1, so no worker wakes.
    return std::clamp(count, 1, threads());
}

void IASearchWorkers::Run(int count, std::atomic<int>& last, const Job& job) {
    int active = 0;
    {
        std::lock_guard lock(mutex_);
        count_ = count;
        next_.store(0);
        last_ = &last;
        job_ = &job;
        active = ThreadsFor(count) - 1;
        active_ = active;
        busy_ = active;
        ++generation_;
    }
    for (int i = 0; i < active; ++i) wake_[static_cast<size_t>(i)]->notify_one();
    Drain(0);
    std::unique_lock lock(mutex_);
    // The workers use the caller's job and last through pointers, so both must outlive this wait.
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
    last_ = nullptr;
}

void IASearchWorkers::Drain(int world) {
    while (true) {
        const int index = next_.fetch_add(1);
        if (index >= count_ || index > last_->load()) return;
        try {
            (*job_)(world, index);
        } catch (const std::exception& e) {
            engine::Log::Error("IASearchWorkers.Run: job " + std::to_string(index) + ": " + e.what());
        }
    }
}

void IASearchWorkers::Work(int world, uint64_t seen) {
    std::condition_variable& wake = *wake_[static_cast<size_t>(world - 1)];
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // A run this worker takes no part in is passed over.
            wake.wait(lock, [&] { return quit_ || (generation_ != seen && world <= active_); });
            if (quit_) return;
            seen = generation_;
        }
        Drain(world);
        bool last = false;
        {
            std::lock_guard lock(mutex_);
            last = --busy_ == 0;
        }
        if (last) done_.notify_one();
    }
}
