// Routines: C++20 coroutines owned by a component that resume across frames.
//
//   engine::Routine Blink(...) {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::NextFrame();
//       co_await OtherRoutine();          // runs a nested routine to its end
//   }
//   StartRoutine(Blink(...));
//
// A routine runs synchronously until its first wait when it is started, then the engine's scheduler
// resumes it in the frame stage its wait belongs to. Stopping a routine destroys its frames.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class Scheduler;

namespace detail {

enum class WaitKind { NextFrame, Seconds, RealSeconds, Frames, Condition, EndOfFrame, FixedStep };

// The state of one started routine; awaitables write the wait of the innermost running frame into it.
struct RoutineRunner {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::coroutine_handle<> top;
    std::coroutine_handle<> resumePoint;
    WaitKind wait = WaitKind::NextFrame;
    double until = 0.0;       // game or real time for Seconds/RealSeconds
    int64_t frame = 0;        // frame on which the wait began
    int64_t frames = 0;       // frames to wait for Frames
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

RoutineRunner* CurrentRunner();
void SetWait(RoutineRunner* runner, std::coroutine_handle<> h, WaitKind kind);

}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it inside the awaiting one; an exception it threw is rethrown here.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

    // Hands the frame over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// A started routine; empty when starting failed. Reads as finished once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRunner> runner)
        : runner_(std::move(runner)), started_(true) {}
    // True when the routine was started (it may have ended since).
    [[nodiscard]] bool valid() const { return started_; }
    [[nodiscard]] bool IsRunning() const {
        auto r = runner_.lock();
        return r && !r->finished && !r->stopped;
    }
    [[nodiscard]] std::shared_ptr<detail::RoutineRunner> lock() const { return runner_.lock(); }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<detail::RoutineRunner> runner_;
    bool started_ = false;
};

// Awaitables. Each one suspends the current routine until its condition holds.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes on the next frame, after the update stage.
struct NextFrame : WaitBase {
    void await_suspend(std::coroutine_handle<> h) const;
};

// Seconds of game time: does not advance while the time scale is 0.
struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(std::coroutine_handle<> h) const;
};

// Seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(std::coroutine_handle<> h) const;
};

// Resumes after the given number of frames (0 behaves as 1).
struct WaitFrames : WaitBase {
    explicit WaitFrames(int n) : count(n) {}
    int count;
    void await_suspend(std::coroutine_handle<> h) const;
};

// Resumes at the end of the frame, after late update and drawing.
struct WaitForEndOfFrame : WaitBase {
    void await_suspend(std::coroutine_handle<> h) const;
};

// Resumes after the next fixed step's physics.
struct WaitForFixedUpdate : WaitBase {
    void await_suspend(std::coroutine_handle<> h) const;
};

// Checked once a frame after the update stage; ready at once when already true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> p)
        : WaitUntil([q = std::move(p)] { return !q(); }) {}
};

// Waits for a routine started elsewhere to end.
inline WaitUntil WaitForRoutine(RoutineHandle handle) {
    return WaitUntil([handle] { return !handle.IsRunning(); });
}

}  // namespace engine
