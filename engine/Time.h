// Game time of the running engine: scaled frame time (pause = time scale 0), real time, the fixed
// step and the frame count. Inside a fixed step deltaTime and time read the fixed step's values.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
