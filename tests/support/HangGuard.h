// The bound of every wait on real I/O, a thread or a process in the tests. It only turns a hang into a
// failure, so it lies far above what any wait takes on a loaded machine; no test asserts how fast
// something happened (speed is measured in bench/).
#pragma once

#include <chrono>

namespace testing_support {

inline constexpr std::chrono::seconds kHangGuard{120};

}  // namespace testing_support
