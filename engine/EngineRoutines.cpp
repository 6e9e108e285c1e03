// Routines (coroutines owned by a component), their awaitables, and the timed invocations of named
// operations.
#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// Ended runners can still sit in the list, so they are filtered out instead of using its size.
size_t Engine::RoutineCount() const {
    return static_cast<size_t>(std::count_if(runners_.begin(), runners_.end(),
                                             [](const auto& r) { return !r->finished && !r->stopped; }));
}

namespace detail {
namespace {
// The runner whose coroutine is executing on this thread. Awaitables find their runner through it,
// so it is only set while Resume is inside the coroutine.
thread_local RoutineRunner* t_currentRunner = nullptr;
}

RoutineRunner* CurrentRunner() {
    return t_currentRunner;
}

// Records where and how a routine is suspended. The handle is that of the innermost coroutine,
// which may be nested below runner->top. The frame number lets RunRoutines keep frame-based waits
// from ending in the frame they began.
void SetWait(RoutineRunner* runner, std::coroutine_handle<> h, WaitKind kind) {
    runner->resumePoint = h;
    runner->wait = kind;
    runner->frame = Time::frameCount();
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A nested routine hands control straight back to the one awaiting it. Only the outermost,
    // which has no continuation, marks the runner finished; its frame stays suspended so that
    // Resume can read the exception and destroy it.
    if (h.promise().continuation) return h.promise().continuation;
    if (auto* runner = detail::CurrentRunner()) runner->finished = true;
    return std::noop_coroutine();
}

// Runs the routine at once, up to its first wait or its end, before returning. The returned handle
// may therefore refer to a routine that has already finished. An invalid routine or an owner that
// cannot run it gives an empty handle.
RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner->enabledState_ || owner->destroyPending_) {
        Log::Error(
            "StartRoutine: the component is disabled or its object is inactive; the routine was not started");
        return {};
    }
    auto runner = std::make_shared<detail::RoutineRunner>();
    runner->id = nextRoutineId_++;
    runner->owner = owner;
    // From here the runner owns the coroutine frame, and Resume or one of the stop methods
    // destroys it.
    runner->top = routine.Release();
    runner->resumePoint = runner->top;
    // Listed before it first runs, so a StopRoutines call from inside the routine's own body can
    // find it.
    runners_.push_back(runner);
    Resume(runner.get());
    return RoutineHandle(runner);
}

void Engine::Resume(detail::RoutineRunner* runner) {
    // A wait condition may have stopped its own routine after RunRoutines checked it.
    if (runner->stopped || runner->finished) return;
    // Saved and restored because a routine can start another one, which nests a second Resume
    // inside this one.
    detail::RoutineRunner* previous = detail::t_currentRunner;
    detail::t_currentRunner = runner;
    runner->running = true;
    runner->condition = nullptr;
    auto point = runner->resumePoint;
    // Cleared before resuming; the next awaitable sets a new point through SetWait, and
    // RunRoutines skips a runner without one.
    runner->resumePoint = {};
    point.resume();
    runner->running = false;
    detail::t_currentRunner = previous;
    if (runner->finished) {
        // The stored handle has no promise type, so the typed one is rebuilt from its address to
        // reach the exception. The exception is logged here and goes no further, so one failing
        // routine does not end the frame.
        auto top = std::coroutine_handle<Routine::promise_type>::from_address(runner->top.address());
        if (top.promise().exception) {
            try {
                std::rethrow_exception(top.promise().exception);
            } catch (const std::exception& e) {
                Log::Error(std::string("A routine ended with an exception: ") + e.what());
            } catch (...) {
                Log::Error("A routine ended with an unknown exception");
            }
        }
    }
    // Covers both a normal end and a routine that was stopped while it ran. Its frame can be
    // destroyed only now that control has left it, and clearing the handle prevents a second
    // destroy.
    if ((runner->finished || runner->stopped) && runner->top) {
        runner->top.destroy();
        runner->top = {};
    }
}

void Engine::StopRoutine(const RoutineHandle& handle) {
    auto runner = handle.lock();
    if (!runner || runner->finished || runner->stopped) return;
    runner->stopped = true;
    // A running routine is only flagged, since destroying a coroutine that is executing is
    // undefined behaviour; Resume destroys it once control returns.
    if (!runner->running && runner->top) {
        runner->top.destroy();
        runner->top = {};
    }
}

void Engine::StopRoutines(Component* owner) {
    for (auto& runner : runners_) {
        if (runner->owner != owner || runner->finished || runner->stopped) continue;
        runner->stopped = true;
        if (!runner->running && runner->top) {
            runner->top.destroy();
            runner->top = {};
        }
    }
}

// Resumes the routines whose wait ends at the given stage. Fixed-step and end-of-frame waits have
// no frame check, so they can end in the frame they began, and a routine that keeps waiting for
// fixed steps runs once in each of them.
void Engine::RunRoutines(detail::WaitKind stage) {
    // Routines started during this pass already ran to their first wait; only those present now run.
    const size_t count = runners_.size();
    for (size_t i = 0; i < count && i < runners_.size(); ++i) {
        auto runner = runners_[i];  // keep alive while it runs
        if (runner->finished || runner->stopped || runner->running || !runner->resumePoint) continue;
        bool ready = false;
        switch (runner->wait) {
            case detail::WaitKind::FixedStep:
                ready = stage == detail::WaitKind::FixedStep;
                break;
            case detail::WaitKind::EndOfFrame:
                ready = stage == detail::WaitKind::EndOfFrame;
                break;
            case detail::WaitKind::NextFrame:
                // A routine that begins this wait in frame 10, even before this stage is reached,
                // continues in frame 11.
                ready = stage == detail::WaitKind::NextFrame && runner->frame < frameCount_;
                break;
            case detail::WaitKind::Frames:
                // Three frames awaited in frame 10 end in frame 13.
                ready = stage == detail::WaitKind::NextFrame && frameCount_ - runner->frame >= runner->frames;
                break;
            case detail::WaitKind::Seconds:
                ready = stage == detail::WaitKind::NextFrame && runner->frame < frameCount_ &&
                        time_ + 1e-9 >= runner->until;
                break;
            case detail::WaitKind::RealSeconds:
                ready = stage == detail::WaitKind::NextFrame && runner->frame < frameCount_ &&
                        (clock_->Now() - startRealTime_) + 1e-9 >= runner->until;
                break;
            case detail::WaitKind::Condition:
                if (stage == detail::WaitKind::NextFrame && runner->frame < frameCount_) {
                    try {
                        // Tested once per frame. An empty condition counts as met, and one that
                        // throws also resumes the routine, so it does not throw again every frame.
                        ready = !runner->condition || runner->condition();
                    } catch (const std::exception& e) {
                        Log::Error(std::string("A routine's wait condition threw: ") + e.what());
                        ready = true;
                    }
                }
                break;
        }
        if (ready) Resume(runner.get());
    }
}

// Runs each due invocation at most once per call; those added meanwhile wait for a later call.
void Engine::RunInvocations() {
    const size_t count = invocations_.size();
    for (size_t i = 0; i < count && i < invocations_.size(); ++i) {
        if (invocations_[i].cancelled || time_ + 1e-9 < invocations_[i].at) continue;
        Component* owner = invocations_[i].owner;
        // Copied because the operation may add invocations, and the vector could then move its
        // elements.
        std::string name = invocations_[i].name;
        if (invocations_[i].rate >= 0.0f) {
            // A negative rate means a single call. A repeat is scheduled from its due time, not
            // from now, so late frames do not shift the rhythm: due at 1.0 with rate 0.5 and run
            // at 1.6, it is next due at 1.5 and catches up in the next frame. The minimum keeps
            // the due time moving when the rate is zero.
            invocations_[i].at += std::max(invocations_[i].rate, 1e-4f);
        } else {
            invocations_[i].cancelled = true;
        }
        auto it = owner->operations_.find(name);
        if (it == owner->operations_.end()) {
            Log::Error("Invoke: no operation named '" + name + "' on this component");
            continue;
        }
        auto op = it->second;  // the operation may cancel or redefine itself
        try {
            op();
        } catch (const std::exception& e) {
            Log::Error("Invoke '" + name + "' threw: " + e.what());
        }
    }
    // Cancelled entries are removed after the loop so that its indices stay valid.
    std::erase_if(invocations_, [](const Invocation& i) { return i.cancelled; });
}

// Awaitables.
namespace {
// Without a runner there is nowhere to record the wait and nothing would ever resume the
// coroutine, so the program aborts.
detail::RoutineRunner* RunnerOrDie(const char* what) {
    detail::RoutineRunner* r = detail::CurrentRunner();
    if (!r) {
        Log::Error(std::string(what) + " awaited outside a started routine");
        std::abort();
    }
    return r;
}
}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait(RunnerOrDie("NextFrame"), h, detail::WaitKind::NextFrame);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitForSeconds");
    detail::SetWait(r, h, detail::WaitKind::Seconds);
    // Measured in scaled time, so the wait stands still while the time scale is zero.
    r->until = Engine::Get().time_ + seconds;
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitForSecondsRealtime");
    detail::SetWait(r, h, detail::WaitKind::RealSeconds);
    Engine& e = Engine::Get();
    // Counted from the engine's start, the same base that RunRoutines compares against.
    r->until = (e.clock_->Now() - e.startRealTime_) + seconds;
}

void WaitFrames::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitFrames");
    detail::SetWait(r, h, detail::WaitKind::Frames);
    // A count of zero or less still waits one frame.
    r->frames = std::max(1, count);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait(RunnerOrDie("WaitForEndOfFrame"), h, detail::WaitKind::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait(RunnerOrDie("WaitForFixedUpdate"), h, detail::WaitKind::FixedStep);
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitUntil");
    detail::SetWait(r, h, detail::WaitKind::Condition);
    // The predicate is first tested in the next frame, even if it already holds now.
    r->condition = predicate;
}

}  // namespace engine
