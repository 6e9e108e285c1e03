// The engine object: construction and teardown, the application and screen state, and the module
// states. The frame loop, the lifecycle, the routines and the time live in the other Engine*.cpp files.
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Set by the constructor; the destructor clears it only if it still points to the engine being
// destroyed.
Engine* g_current = nullptr;

}  // namespace

namespace detail {
// Atomic, because two state types may ask for their first slot on different threads at once.
size_t NextModuleStateIndex() {
    static std::atomic<size_t> next{0};
    return next++;
}
}  // namespace detail

Engine::Engine(EngineConfig config, std::shared_ptr<Clock> clock)
    : config_(config), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {
    if (g_current) Log::Warning("Engine: a second engine replaces the current one");
    // Takes over the settings filled in beforehand and leaves defaults in their place, so the next
    // engine does not inherit them.
    settings_ = std::exchange(detail::ProcessSettings(), Settings());
    g_current = this;
    // Both marks start at the clock's present reading, because its origin is arbitrary and elapsed
    // time must not count from there.
    startRealTime_ = clock_->Now();
    lastRealTime_ = startRealTime_;
    resourcesFolder_ = KICKVALE_DATA_DIR;
    safeArea_ = Rect(0, 0, static_cast<float>(config_.screenWidth), static_cast<float>(config_.screenHeight));
    // An empty scene, already marked as loaded, makes activeScene_ valid before any load is
    // requested.
    auto first = std::make_unique<Scene>("Untitled");
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
}

// The order matters: callbacks run while the scenes, systems and module states still exist and
// Engine::Get still finds this engine; then go the routines, the objects, the systems and last the
// states.
Engine::~Engine() {
    // Tear the world down with its callbacks so static instances are cleared.
    for (auto& runner : runners_) runner->stopped = true;
    std::vector<Scene*> all;
    for (auto& s : scenes_) all.push_back(s.get());
    if (kept_) all.push_back(kept_.get());
    for (Scene* scene : all) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->activeInHierarchy()) Deactivate(root);
            CallDestroyCallbacks(root);
        }
    }
    for (auto& runner : runners_) {
        // Destroying a suspended routine runs the destructors of its locals, which may refer to
        // game objects, so this comes before the scenes are cleared. The handle is then emptied so
        // that nobody holding the runner sees a dead one.
        if (runner->top) runner->top.destroy();
        runner->top = {};
    }
    runners_.clear();
    for (auto& system : systems_) {
        for (Scene* scene : all) {
            for (GameObject* root : scene->GetRootGameObjects()) system->ObjectDestroyed(root);
        }
    }
    scenes_.clear();
    kept_.reset();
    systems_.clear();
    // Newest first; a state made while another is destroyed goes too.
    while (!stateOrder_.empty()) {
        // The slot is taken off the order list and emptied before the state dies. During its
        // destructor FindState therefore returns null for it, and a state made meanwhile lands at
        // the back of the list and is destroyed next.
        const size_t index = stateOrder_.back();
        stateOrder_.pop_back();
        std::shared_ptr<void> dying = std::move(states_[index]);
        dying.reset();
    }
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Get() {
    if (!g_current) {
        Log::Error("Engine::Get: no engine is running");
        std::abort();
    }
    return *g_current;
}

void Engine::SetApplicationFocus(bool focus) {
    hasFocus_ = focus;
    for (Component* c : ActiveComponents()) {
        // The list is a snapshot, so the state is checked again: an earlier callback may have
        // disabled this component.
        if (c->enabledState_) c->OnApplicationFocus(focus);
    }
}

void Engine::SetApplicationPause(bool paused) {
    for (Component* c : ActiveComponents()) {
        if (c->enabledState_) c->OnApplicationPause(paused);
    }
}

void Engine::Quit() { quitRequested_ = true; }

void Engine::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Engine::SetScreenSize: the size must be positive");
        return;
    }
    // Compared before the size changes. A safe area that covered the whole screen follows it, so
    // 1280 x 720 resized to 720 x 1280 gives a full 720 x 1280 area; one set to anything else
    // stays as it was.
    bool safeWasFull = safeArea_ == Rect(0, 0, static_cast<float>(config_.screenWidth),
                                         static_cast<float>(config_.screenHeight));
    config_.screenWidth = width;
    config_.screenHeight = height;
    if (safeWasFull) safeArea_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    // Size, safe area and version are all updated before the event, so listeners read the new
    // values.
    ++screenVersion_;
    screenChanged_.Raise();
}

std::vector<Component*> Engine::ActiveComponents() const {
    std::vector<Component*> out;
    std::vector<Scene*> all;
    for (const auto& s : scenes_) all.push_back(s.get());
    if (kept_) all.push_back(kept_.get());
    for (Scene* scene : all) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            detail::ForEachInHierarchy(root, [&](GameObject* g) {
                if (!g->activeInHierarchy() || g->IsDestroyed()) return;
                for (const auto& c : g->components()) {
                    if (c->enabledState_ && !c->destroyPending_) out.push_back(c.get());
                }
            });
        }
    }
    return out;
}

}  // namespace engine
