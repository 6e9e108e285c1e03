/*
 * Keeps a process-wide list of reset functions and runs them in order on request.
 */
#include "engine/ProcessReset.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Local static, because other files register during their own static initialisation.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool OnProcessReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetProcessState() {
    // Only warns; the resets still run.
    if (Engine::Current()) Log::Warning("ResetProcessState: an engine is still running");
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
