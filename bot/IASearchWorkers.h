// The threads of the bot's search: each plays candidate shots on a hidden pitch of its own. Run hands
// the jobs out in index order to the calling thread (world 0) and the workers (worlds 1 to n - 1) and
// returns once every job handed out has ended, so no worker touches its pitch outside Run and the caller
// reads the results with nothing else running. Only as many workers wake as there are jobs beyond the
// caller's first.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class IASearchWorkers {
  public:
    // job(world, index) for one job.
    using Job = std::function<void(int world, int index)>;

    IASearchWorkers() = default;
    ~IASearchWorkers();
    IASearchWorkers(const IASearchWorkers&) = delete;
    IASearchWorkers& operator=(const IASearchWorkers&) = delete;

    // Threads in all, the caller's included (at least 1).
    void Resize(int threads);
    [[nodiscard]] int threads() const { return static_cast<int>(workers_.size()) + 1; }
    // Threads that take part in a run of count jobs, the caller's included: worlds 0 to this - 1.
    [[nodiscard]] int ThreadsFor(int count) const;

    // Runs job for the indices 0 to count - 1 in order of hand-out; an index above `last` is not handed
    // out (a job may lower `last` to end the run early). A job that throws is logged and counts as ended.
    void Run(int count, std::atomic<int>& last, const Job& job);

  private:
    void Work(int world, uint64_t seen);
    void Drain(int world);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    // One a worker, so a run wakes only the workers it hands jobs to.
    std::vector<std::unique_ptr<std::condition_variable>> wake_;
    std::condition_variable done_;
    uint64_t generation_ = 0;
    int active_ = 0;  // workers (worlds 1 to active_) taking part in the run of this generation
    int busy_ = 0;
    bool quit_ = false;

    // The run in progress; written under the mutex before the workers are woken.
    int count_ = 0;
    std::atomic<int> next_{0};
    std::atomic<int>* last_ = nullptr;
    const Job* job_ = nullptr;
};
