/*
 * Keeps one process-wide set of popup-chain hooks and forwards each request to the matching hook;
 * an unfilled hook only logs, so callers need no check of their own.
 */
#include "core/PopupChain.h"

#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace core {
namespace {

PopupChainHooks& Hooks() {
    static PopupChainHooks hooks;
    return hooks;
}

// A process reset empties both hooks and releases whatever they had captured.
const bool kReset = engine::OnProcessReset([] { Hooks() = {}; });

void NotAvailable() {
    engine::Log::Info("Core hooks: the match tab's popup chain is not available");
}

}  // namespace

PopupChainHooks& PopupChain() {
    return Hooks();
}

void RunPopupChain(PopupChainRun run) {
    if (Hooks().checkSetup) {
        Hooks().checkSetup(run);
    } else {
        NotAvailable();
    }
}

void ContinuePopupChain(PopupStep after, PopupChainRun run) {
    if (Hooks().continueAfter) {
        Hooks().continueAfter(after, run);
    } else {
        NotAvailable();
    }
}

}  // namespace core
