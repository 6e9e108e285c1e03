// A routine wait that lasts a given number of frames: co_await WaitForFrames(2).
#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "engine/Time.h"

class WaitForFrames : public engine::WaitUntil {
  public:
    explicit WaitForFrames(int32_t numberOfFrames)
        : engine::WaitUntil([target = engine::Time::frameCount() + numberOfFrames] {
              return engine::Time::frameCount() >= target;
          }),
          _targetFrameCount(engine::Time::frameCount() + numberOfFrames) {}

    // The frame number until which the routine waits.
    int64_t _targetFrameCount;
};
