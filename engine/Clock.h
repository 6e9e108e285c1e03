// Where the engine reads real time from. Tests use the manual clock and step the loop by hand.
#pragma once

#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin; never goes backwards.
    [[nodiscard]] virtual double Now() const = 0;
};

class SystemClock : public Clock {
public:
    [[nodiscard]] double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock : public Clock {
public:
    [[nodiscard]] double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

}  // namespace engine
