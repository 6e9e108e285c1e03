// The few objects that outlive one engine: the log (worker threads and code before the first engine
// write to it), the settings read where no engine runs, and the game's static instances, event hub and
// hooks. ResetProcessState puts every one of them back to its first state; the test programs call it
// before and after each test, so no test resets a static by hand.
#pragma once

#include <functional>

namespace engine {

// Adds a function that ResetProcessState calls (in the order added). The file that owns a process-wide
// object registers its reset from a constant's initialiser, so it is registered whenever that file is
// linked: `const bool kReset = engine::OnProcessReset([] { instance = nullptr; });`
bool OnProcessReset(std::function<void()> reset);

// Puts every registered process-wide object back to its first state. Call it with no engine running.
void ResetProcessState();

}  // namespace engine
