// The frame loop: one frame in the engine's order, and the ways to run frames (manual steps, paced run).
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Accumulated time short of a whole step by less than this fraction of a step counts as the step: the
// step is a float, which can lie above its decimal value (0.05f), so 0.1 s must still hold two of them.
constexpr double kStepMargin = 1e-4;

}  // namespace

// Runs one frame in a fixed order: clock, scene loads, queued work and input, fixed steps, Update,
// routines and invocations, LateUpdate, Draw, end of frame, destroys. The clock fields are set
// first, so everything later in the frame reads the same time.
void Engine::RunFrame() {
    double now = clock_->Now();
    // A clock that steps back counts as no elapsed time, so time never runs backwards.
    double real = std::max(0.0, now - lastRealTime_);
    lastRealTime_ = now;
    unscaledDeltaTime_ = static_cast<float>(real);
    unscaledTime_ += real;
    // Only scaled time is capped; the unscaled fields keep the full gap. With a maximum of 0.1 and
    // a time scale of 2, a stall of 0.5 s gives an unscaled delta of 0.5 and a deltaTime_ of 0.2.
    double capped = std::min(real, static_cast<double>(config_.maximumDeltaTime));
    deltaTime_ = static_cast<float>(capped * timeScale_);
    time_ += capped * timeScale_;
    ++frameCount_;

    ProcessSceneLoads();

    mainThread_.Drain();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Input();

    RunPendingStarts();

    accumulator_ += capped * timeScale_;
    const double step = config_.fixedDeltaTime;
    // A step of zero or less skips the loop, which would otherwise never end.
    while (step > 0.0 && accumulator_ + step * kStepMargin >= step) {
        accumulator_ -= step;
        fixedTime_ += step;
        inFixedStep_ = true;
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->BeforeFixedStep(config_.fixedDeltaTime);
        for (size_t i = 0; i < fixedTickers_.size(); ++i) {
            Component* c = fixedTickers_[i];
            if (c && c->enabledState_ && c->started_) c->FixedUpdate();
        }
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->PhysicsStep(config_.fixedDeltaTime);
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->AfterPhysics();
        RunRoutines(detail::WaitKind::FixedStep);
        inFixedStep_ = false;
        // Components that became pending during this step are started here, so the next fixed step
        // of the same frame can already tick them.
        RunPendingStarts();
    }
    // The margin can take a step slightly early and leave a tiny negative remainder.
    if (accumulator_ < 0.0) accumulator_ = 0.0;

    for (size_t i = 0; i < updateTickers_.size(); ++i) {
        Component* c = updateTickers_[i];
        if (c && c->enabledState_ && c->started_) c->Update();
    }
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Update(deltaTime_);

    RunRoutines(detail::WaitKind::NextFrame);
    RunInvocations();
    RunPendingStarts();

    for (size_t i = 0; i < lateTickers_.size(); ++i) {
        Component* c = lateTickers_[i];
        if (c && c->enabledState_ && c->started_) c->LateUpdate();
    }
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->LateUpdate(deltaTime_);

    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Draw();

    RunRoutines(detail::WaitKind::EndOfFrame);
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->EndOfFrame();

    ProcessDestroys();

    // Null slots are skipped by the tick loops and erased only here, so indices do not shift while
    // a loop is walking a list.
    if (tickersDirty_) {
        std::erase(fixedTickers_, nullptr);
        std::erase(updateTickers_, nullptr);
        std::erase(lateTickers_, nullptr);
        tickersDirty_ = false;
    }
}

void Engine::Step(double dt) {
    if (ManualClock* manual = manualClock()) {
        manual->Advance(dt);
    } else {
        Log::Warning("Engine::Step: the clock is not a manual clock; running one frame on real time");
    }
    RunFrame();
}

void Engine::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// A maxFrames of zero or less means no limit. A manual clock is advanced by one target frame and
// never sleeps; at 50 frames per second that is 0.02 s.
void Engine::Run(int64_t maxFrames) {
    const bool manual = manualClock() != nullptr;
    int64_t frames = 0;
    while (!quitRequested_ && (maxFrames <= 0 || frames < maxFrames)) {
        double frameStart = clock_->Now();
        if (manual) manualClock()->Advance(1.0 / std::max(1, config_.targetFrameRate));
        RunFrame();
        ++frames;
        if (!manual && config_.targetFrameRate > 0) {
            double target = 1.0 / config_.targetFrameRate;
            double spent = clock_->Now() - frameStart;
            if (spent < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
        }
    }
    // Reaching maxFrames alone does not send the quit callback.
    if (quitRequested_) {
        for (Component* c : ActiveComponents()) c->OnApplicationQuit();
    }
}

}  // namespace engine
