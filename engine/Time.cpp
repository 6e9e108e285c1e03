/*
 * Reads and adjusts the clock values held by the Engine singleton; the class has no state of its
 * own. During a fixed step, deltaTime, unscaledDeltaTime and time switch to the fixed step's
 * values, so the same game code works in both kinds of update. Setters write straight to the
 * engine and limit or refuse bad values.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

float Time::deltaTime() {
    Engine& e = Engine::Get();
    return e.inFixedStep_ ? e.config_.fixedDeltaTime : e.deltaTime_;
}
float Time::unscaledDeltaTime() {
    Engine& e = Engine::Get();
    return e.inFixedStep_ ? e.config_.fixedDeltaTime : e.unscaledDeltaTime_;
}
float Time::time() {
    Engine& e = Engine::Get();
    return static_cast<float>(e.inFixedStep_ ? e.fixedTime_ : e.time_);
}
double Time::timeAsDouble() {
    // Reads the frame time even inside a fixed step, unlike time().
    return Engine::Get().time_;
}
float Time::unscaledTime() {
    return static_cast<float>(Engine::Get().unscaledTime_);
}
float Time::realtimeSinceStartup() {
    Engine& e = Engine::Get();
    // Subtracted as doubles before narrowing, which keeps precision.
    return static_cast<float>(e.clock_->Now() - e.startRealTime_);
}
float Time::fixedDeltaTime() {
    return Engine::Get().config_.fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds <= 0.0f) {
        Log::Error("Time::SetFixedDeltaTime: the step must be positive");
        return;
    }
    Engine::Get().config_.fixedDeltaTime = seconds;
}
float Time::fixedTime() {
    return static_cast<float>(Engine::Get().fixedTime_);
}
float Time::fixedUnscaledDeltaTime() {
    return Engine::Get().config_.fixedDeltaTime;
}
float Time::timeScale() {
    return Engine::Get().timeScale_;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which pauses.
    Engine::Get().timeScale_ = std::max(0.0f, scale);
}
float Time::maximumDeltaTime() {
    return Engine::Get().config_.maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    Engine::Get().config_.maximumDeltaTime = std::max(0.0001f, seconds);
}
int64_t Time::frameCount() {
    // Gives 0 when no engine runs.
    return Engine::Current() ? Engine::Current()->frameCount_ : 0;
}
bool Time::inFixedTimeStep() {
    return Engine::Get().inFixedStep_;
}

}  // namespace engine
