/*
 * Runs each web call as a coroutine that sends, waits frame by frame and then answers, retries or
 * gives up. Invoke asks Client() for its client on each attempt and reports network trouble
 * through ShowNoInternet, HideNoInternet and ReconnectWithMessage, which prefer an installed hook
 * over the game's own panel and director. Hooks and clients sit in one mutex-guarded state that a
 * process reset clears, while the request counter is a separate atomic that the reset leaves
 * alone.
 */
#include "core/WebRequestDirector.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "core/GameManager.h"
#include "core/NetworkHooks.h"
#include "core/PanelTransitions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"

namespace {

struct PathState {
    std::mutex mutex;
    WebRequestDirector::Hooks hooks;
    // Not owned; while set, it wins over the default client.
    platform::HttpClient* external = nullptr;
    std::unique_ptr<platform::HttpClient> owned;
    // The engine that `owned` was made for, kept only for comparison; null also stands for a
    // client made with no engine running.
    engine::Engine* ownedFor = nullptr;
};

std::atomic<int> requestsSent{0};

// A function-local static is built on first use, so it does not depend on the order in which files
// run their static initializers.
PathState& State() {
    static PathState state;
    return state;
}

// No hooks, and no client left from an earlier engine (its workers are waited for).
const bool kReset = engine::OnProcessReset([] {
    WebRequestDirector::ResetHooks();
    WebRequestDirector::ResetClient();
});

// Returns a copy so that a hook runs after the lock is released; a hook that calls SetHooks would
// otherwise lock the same mutex twice.
WebRequestDirector::Hooks CurrentHooks() {
    std::lock_guard lock(State().mutex);
    return State().hooks;
}

}  // namespace

// Takes its arguments by value because they must live across suspensions and serve each retry.
// numTrys counts the failures already behind the call: starting from 0, failures at 0 to 7 each
// retry and the one at 8 gives up, while a start at 8 leaves a single attempt. Giving up ends the
// routine without calling responseAction.
engine::Routine WebRequestDirector::Invoke(std::string uri, Form form, ERROR_TYPES errorType,
                                           ResponseDelegate responseAction, bool reconnectWithError,
                                           int numTrys) {
    const platform::HttpHeaders headers{{"Accept", "text/html; charset=UTF-8"}};
    for (;;) {
        // Built anew for each attempt, since the spec is moved into Send.
        platform::HttpRequestSpec spec;
        spec.url = uri;
        spec.headers = headers;
        spec.timeout = std::chrono::seconds(kTimeoutSeconds);
        if (form) {
            spec.method = "POST";
            spec.body = platform::HttpClient::EncodeForm(*form);
            spec.contentType = "application/x-www-form-urlencoded";
        }
        std::shared_ptr<platform::HttpRequest> request = Client().Send(std::move(spec));
        requestsSent.fetch_add(1, std::memory_order_relaxed);
        // Polled with a trivially destructible awaitable: g++ 12 destroys a co_await temporary that owns
        // resources (WaitUntil's predicate, holding the request) twice. An answer already there still waits
        // for the next frame, so it never runs inside the call that sent the request.
        do {
            co_await engine::NextFrame();
        } while (!request->isDone());

        if (reconnectWithError && !request->succeeded()) {
            engine::Log::Info("WebRequestDirector: " + ErrorCode(uri) + " attempt " +
                              std::to_string(numTrys + 1) + " failed (" + request->error() + ", type " +
                              std::to_string(static_cast<int>(errorType)) + ")");
            if (numTrys < kMaxRetries) {
                ShowNoInternet();
                co_await engine::WaitForSecondsRealtime(kRetryDelaySeconds);
                ++numTrys;
                continue;
            }
            HideNoInternet();
            ReconnectWithMessage(ErrorCode(uri));
            co_return;
        }
        HideNoInternet();
        if (responseAction) responseAction(1, request->body());
        co_return;
    }
}

// Cuts the query or fragment first, because a slash inside it would otherwise pass for the last
// path separator: "api/news.php?from=a/b" becomes "api/news.php", then "news.php", then "news". A
// last element of exactly four characters gives an empty code.
std::string WebRequestDirector::ErrorCode(std::string_view uri) {
    std::string_view path = uri;
    if (auto q = path.find_first_of("?#"); q != std::string_view::npos) path = path.substr(0, q);
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) path = path.substr(slash + 1);
    if (path.size() < 4) return std::string(path);
    return std::string(path.substr(0, path.size() - 4));
}

void WebRequestDirector::SetHooks(Hooks hooks) {
    std::lock_guard lock(State().mutex);
    State().hooks = std::move(hooks);
}

void WebRequestDirector::ResetHooks() {
    SetHooks({});
}

// The network-unreachable panel is the game manager's, once a scene registers one.
void WebRequestDirector::ShowNoInternet() {
    if (auto hook = CurrentHooks().showNoInternet) return hook();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->panelNoInternet) gm->panelNoInternet->Show(0.0f);
}

void WebRequestDirector::HideNoInternet() {
    if (auto hook = CurrentHooks().hideNoInternet) return hook();
    GameManager* gm = GameManager::Instance();
    // Invoke also comes here when no attempt has failed, so a panel that is not showing is left
    // alone.
    if (gm && gm->panelNoInternet && gm->panelNoInternet->isShowing) gm->panelNoInternet->Hide();
}

void WebRequestDirector::ReconnectWithMessage(const std::string& errCode) {
    if (auto hook = CurrentHooks().reconnectWithMessage) return hook(errCode);
    if (!core::ReconnectWithMessage(errCode)) {
        engine::Log::Error("WebRequestDirector: disconnected [" + errCode +
                           "] and no network director to restart");
    }
}

platform::HttpClient& WebRequestDirector::Client() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.external) return *s.external;
    // Requests are polled, never completed through the dispatcher, so the client may outlive an engine;
    // a new engine still gets its own client so tests start clean.
    engine::Engine* current = engine::Engine::Current();
    if (!s.owned || s.ownedFor != current) {
        // The old client goes first, so its workers have ended before the new client exists.
        s.owned.reset();
        static engine::Dispatcher unused;
        s.owned = std::make_unique<platform::HttpClient>(current ? current->mainThread() : unused);
        s.ownedFor = current;
    }
    return *s.owned;
}

void WebRequestDirector::SetClient(platform::HttpClient* client) {
    std::lock_guard lock(State().mutex);
    State().external = client;
}

void WebRequestDirector::ResetClient() {
    // Declared outside the locked block so that the client is destroyed, and its workers waited
    // for, after the mutex is released.
    std::unique_ptr<platform::HttpClient> old;
    {
        std::lock_guard lock(State().mutex);
        old = std::move(State().owned);
        State().ownedFor = nullptr;
    }
}

bool ContentRetry::Failed(const std::string& code) {
    // The count already includes the request just answered, as BeforeRequest raised it: the first
    // seven unusable answers return true, and the eighth finds 8 < 8 false and disconnects.
    if (numTrys < WebRequestDirector::kMaxContentTries) return true;
    WebRequestDirector::ReconnectWithMessage(code);
    return false;
}

int WebRequestDirector::RequestsSent() {
    return requestsSent.load(std::memory_order_relaxed);
}
