// A fresh engine with a manual clock for each test; the frame loop is stepped by hand. The engine's state
// (settings, atlases, cameras, current store, ...) goes with it, and the test programs' main resets the
// process-wide objects before and after every test (engine::ResetProcessState).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "tests/support/HangGuard.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock = std::make_shared<engine::ManualClock>();
        engine = std::make_unique<engine::Engine>(Config(), clock);
    }
    void TearDown() override { engine.reset(); }
    virtual engine::EngineConfig Config() { return {}; }

    // One frame of dt seconds of real time.
    void Frame(double dt = 1.0 / 30.0) { engine->Step(dt); }
    void Frames(int n, double dt = 1.0 / 30.0) { engine->StepFrames(n, dt); }
    // Frames until the condition holds, for work done outside the frame loop (a service on a socket);
    // false when the wall-time bound, a guard against hangs, runs out first.
    bool FramesUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = kHangGuard) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::shared_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::Engine> engine;
};

// A fresh temporary folder, removed at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace testing_support
