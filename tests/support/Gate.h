// A gate that threads wait at until the test opens it: a scripted answer held back, so that the test can
// look at the state before the answer while the request is surely on its way. A wait at a gate that
// never opens ends with the hang guard.
#pragma once

#include <condition_variable>
#include <mutex>

#include "tests/support/HangGuard.h"

namespace testing_support {

class Gate {
  public:
    void Wait() {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, kHangGuard, [this] { return open_; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        wake_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool open_ = false;
};

}  // namespace testing_support
