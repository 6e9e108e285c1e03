#include "bot/IASearchWorkers.h"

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
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
    quit_ = false;
    for (size_t i = 0; i < wanted; ++i) {
        workers_.emplace_back([this, i, seen = generation_] { Work(static_cast<int>(i) + 1, seen); });
    }
}

void IASearchWorkers::Run(int count, std::atomic<int>& last, const Job& job) {
    {
        std::lock_guard lock(mutex_);
        count_ = count;
        next_.store(0);
        last_ = &last;
        job_ = &job;
        busy_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    wake_.notify_all();
    Drain(0);
    std::unique_lock lock(mutex_);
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
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
        }
        Drain(world);
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        done_.notify_one();
    }
}
