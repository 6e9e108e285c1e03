/*
 * Passes an address to the installed handler, or just logs it when there is none, and remembers
 * the last one in state held by the engine.
 */
#include "platform/UrlOpener.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

namespace {

struct State {
    std::function<void(const std::string&)> handler;
    std::string last;
};

// The handler and the last address live with the running engine.
State* TheState() {
    return engine::Engine::CurrentState<State>();
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    State* state = TheState();
    // Recorded before the handler runs, so LastOpened already returns this address inside it.
    if (state) state->last = url;
    if (state && state->handler) {
        state->handler(url);
    } else {
        engine::Log::Info("open " + url);
    }
}

void UrlOpener::SetHandler(std::function<void(const std::string&)> handler) {
    // Without a state the handler is dropped.
    if (State* state = TheState()) state->handler = std::move(handler);
}

std::string UrlOpener::LastOpened() {
    const State* state = TheState();
    return state ? state->last : std::string();
}

}  // namespace platform
