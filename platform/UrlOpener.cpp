#include "platform/UrlOpener.h"

#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace platform {

namespace {

struct State {
    std::function<void(const std::string&)> handler;
    std::string last;
};

State& TheState() {
    static State state;
    return state;
}

const bool kReset = engine::OnProcessReset([] { TheState() = {}; });

}  // namespace

void UrlOpener::Open(const std::string& url) {
    State& state = TheState();
    state.last = url;
    if (state.handler) {
        state.handler(url);
    } else {
        engine::Log::Info("open " + url);
    }
}

void UrlOpener::SetHandler(std::function<void(const std::string&)> handler) {
    TheState().handler = std::move(handler);
}

const std::string& UrlOpener::LastOpened() {
    return TheState().last;
}

}  // namespace platform
