#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// Accumulated time short of a whole step by less than this fraction of a step counts as the step: the
// step is a float, which can lie above its decimal value (0.05f), so 0.1 s must still hold two of them.
constexpr double kStepMargin = 1e-4;

template <class F>
void ForEachInHierarchy(GameObject* object, F&& f) {
    f(object);
    for (GameObject* child : object->children()) ForEachInHierarchy(child, f);
}

}  // namespace

Engine::Engine(EngineConfig config, std::shared_ptr<Clock> clock)
    : config_(config), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {
    if (g_current) Log::Warning("Engine: a second engine replaces the current one");
    g_current = this;
    startRealTime_ = clock_->Now();
    lastRealTime_ = startRealTime_;
    resourcesFolder_ = KICKVALE_DATA_DIR;
    safeArea_ = Rect(0, 0, static_cast<float>(config_.screenWidth), static_cast<float>(config_.screenHeight));
    auto first = std::make_unique<Scene>("Untitled");
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
}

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

// ---------------------------------------------------------------------------------------------------------
// Frame loop

void Engine::RunFrame() {
    double now = clock_->Now();
    double real = std::max(0.0, now - lastRealTime_);
    lastRealTime_ = now;
    unscaledDeltaTime_ = static_cast<float>(real);
    unscaledTime_ += real;
    double capped = std::min(real, static_cast<double>(config_.maximumDeltaTime));
    deltaTime_ = static_cast<float>(capped * timeScale_);
    time_ += capped * timeScale_;
    ++frameCount_;

    ProcessSceneLoads();

    mainThread_.Drain();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Input();

    RunPendingStarts();

    accumulator_ += capped * timeScale_;
    const double step = config_.fixedDeltaTime;
    while (step > 0.0 && accumulator_ + step * kStepMargin >= step) {
        accumulator_ -= step;
        fixedTime_ += step;
        inFixedStep_ = true;
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->BeforeFixedStep(config_.fixedDeltaTime);
        for (size_t i = 0; i < tickers_.size(); ++i) {
            Component* c = tickers_[i];
            if (c && c->enabledState_ && c->started_ && (c->tickFlags_ & kTickFixedUpdate)) c->FixedUpdate();
        }
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->PhysicsStep(config_.fixedDeltaTime);
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->AfterPhysics();
        RunRoutines(detail::WaitKind::FixedStep);
        inFixedStep_ = false;
        RunPendingStarts();
    }
    if (accumulator_ < 0.0) accumulator_ = 0.0;

    for (size_t i = 0; i < tickers_.size(); ++i) {
        Component* c = tickers_[i];
        if (c && c->enabledState_ && c->started_ && (c->tickFlags_ & kTickUpdate)) c->Update();
    }
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Update(deltaTime_);

    RunRoutines(detail::WaitKind::NextFrame);
    RunInvocations();
    RunPendingStarts();

    for (size_t i = 0; i < tickers_.size(); ++i) {
        Component* c = tickers_[i];
        if (c && c->enabledState_ && c->started_ && (c->tickFlags_ & kTickLateUpdate)) c->LateUpdate();
    }
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->LateUpdate(deltaTime_);

    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Draw();

    RunRoutines(detail::WaitKind::EndOfFrame);
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->EndOfFrame();

    ProcessDestroys();

    if (tickersDirty_) {
        std::erase(tickers_, nullptr);
        tickersDirty_ = false;
    }
}

void Engine::Step(double dt) {
    if (ManualClock* manual = manualClock()) {
        manual->Advance(dt);
    } else {
        Log::Warning("Engine::Step: the clock is not a manual clock; running one frame on real time");
    }
    RunFrame();
}

void Engine::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::Run(int64_t maxFrames) {
    const bool manual = manualClock() != nullptr;
    int64_t frames = 0;
    while (!quitRequested_ && (maxFrames <= 0 || frames < maxFrames)) {
        double frameStart = clock_->Now();
        if (manual) manualClock()->Advance(1.0 / std::max(1, config_.targetFrameRate));
        RunFrame();
        ++frames;
        if (!manual && config_.targetFrameRate > 0) {
            double target = 1.0 / config_.targetFrameRate;
            double spent = clock_->Now() - frameStart;
            if (spent < target) std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
        }
    }
    if (quitRequested_) {
        for (Component* c : ActiveComponents()) c->OnApplicationQuit();
    }
}

void Engine::SetApplicationFocus(bool focus) {
    hasFocus_ = focus;
    for (Component* c : ActiveComponents()) {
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
    bool safeWasFull = safeArea_ == Rect(0, 0, static_cast<float>(config_.screenWidth),
                                         static_cast<float>(config_.screenHeight));
    config_.screenWidth = width;
    config_.screenHeight = height;
    if (safeWasFull) safeArea_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    ++screenVersion_;
}

std::vector<Component*> Engine::ActiveComponents() const {
    std::vector<Component*> out;
    std::vector<Scene*> all;
    for (const auto& s : scenes_) all.push_back(s.get());
    if (kept_) all.push_back(kept_.get());
    for (Scene* scene : all) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            ForEachInHierarchy(root, [&](GameObject* g) {
                if (!g->activeInHierarchy() || g->IsDestroyed()) return;
                for (const auto& c : g->components()) {
                    if (c->enabledState_ && !c->destroyPending_) out.push_back(c.get());
                }
            });
        }
    }
    return out;
}

size_t Engine::RoutineCount() const {
    return static_cast<size_t>(std::count_if(runners_.begin(), runners_.end(),
                                             [](const auto& r) { return !r->finished && !r->stopped; }));
}

// ---------------------------------------------------------------------------------------------------------
// Lifecycle

void Engine::AwakeAndEnable(Component* c) {
    if (lifecycleSuspended_ > 0) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        try {
            c->Awake();
        } catch (const std::exception& e) {
            Log::Error(std::string("Awake threw: ") + e.what());
        }
    }
    // Awake may have disabled the component, deactivated or destroyed the object.
    if (c->enabled_ && !c->destroyPending_ && c->gameObject_->activeInHierarchy()) EnableComponent(c);
}

void Engine::EnableComponent(Component* c) {
    if (c->enabledState_) return;
    c->enabledState_ = true;
    if (c->tickFlags_ != kTickNone) tickers_.push_back(c);
    if (!c->started_) pendingStart_.push_back(c);
    try {
        c->OnEnable();
    } catch (const std::exception& e) {
        Log::Error(std::string("OnEnable threw: ") + e.what());
    }
}

void Engine::DisableComponent(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    // Not started yet: drop it from the Start queue, which must never hold a component about to be deleted;
    // enabling it again queues it again.
    if (!c->started_) std::erase(pendingStart_, c);
    if (c->tickFlags_ != kTickNone) {
        auto it = std::find(tickers_.begin(), tickers_.end(), c);
        if (it != tickers_.end()) {
            *it = nullptr;
            tickersDirty_ = true;
        }
    }
    StopRoutines(c);
    try {
        c->OnDisable();
    } catch (const std::exception& e) {
        Log::Error(std::string("OnDisable threw: ") + e.what());
    }
}

void Engine::Activate(GameObject* object) {
    if (lifecycleSuspended_ > 0) return;
    if (!object->activeSelf_ || object->destroyPending_) return;
    // Copy: Awake and OnEnable may add components or children.
    std::vector<Component*> components;
    for (auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) {
        if (!object->activeInHierarchy()) return;
        if (!c->destroyPending_) AwakeAndEnable(c);
    }
    for (GameObject* child : object->children()) {
        if (!object->activeInHierarchy()) return;
        Activate(child);
    }
}

void Engine::Deactivate(GameObject* object) {
    std::vector<Component*> components;
    for (auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) DisableComponent(c);
    for (GameObject* child : object->children()) Deactivate(child);
}

void Engine::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (c->started_ || !c->enabledState_ || c->destroyPending_) continue;
            c->started_ = true;
            try {
                c->Start();
            } catch (const std::exception& e) {
                Log::Error(std::string("Start threw: ") + e.what());
            }
        }
    }
}

void Engine::ResumeLifecycle(GameObject* root) {
    if (lifecycleSuspended_ > 0) --lifecycleSuspended_;
    if (lifecycleSuspended_ == 0 && root && root->activeInHierarchy()) Activate(root);
}

void Engine::QueueDestroy(GameObject* object) {
    destroyQueue_.push_back(object);
    ForEachInHierarchy(object, [](GameObject* g) { g->destroyPending_ = true; });
}

void Engine::QueueDestroy(Component* component) {
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component);
}

void Engine::CallDestroyCallbacks(GameObject* object) {
    // Deepest first would also do; the engine calls parents before children.
    for (auto& c : object->components_) {
        Component* comp = c.get();
        if (comp->destroyedCallbacks_) continue;
        comp->destroyedCallbacks_ = true;
        DisableComponent(comp);
        StopRoutines(comp);
        for (auto& inv : invocations_) {
            if (inv.owner == comp) inv.cancelled = true;
        }
        if (comp->awoken_) {
            try {
                comp->OnDestroy();
            } catch (const std::exception& e) {
                Log::Error(std::string("OnDestroy threw: ") + e.what());
            }
        }
    }
    for (GameObject* child : object->children()) CallDestroyCallbacks(child);
}

void Engine::DestroyNow(GameObject* object) {
    if (object->activeInHierarchy()) Deactivate(object);
    CallDestroyCallbacks(object);
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->ObjectDestroyed(object);
    // A scene unload deletes objects at once: the destroy queues must not keep pointers into them.
    ForEachInHierarchy(object, [&](GameObject* g) {
        std::erase(destroyQueue_, g);
        std::erase_if(componentDestroyQueue_, [g](Component* c) { return c->gameObject_ == g; });
    });
    auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
    if (it != list.end()) {
        auto owned = std::move(*it);
        list.erase(it);
        owned.reset();
    }
}

void Engine::ProcessDestroys() {
    // Callbacks may queue more destroys; keep going until none are left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            GameObject* owner = c->gameObject_;
            if (!owner || owner->destroyPending_) continue;  // goes with its object
            if (!c->destroyedCallbacks_) {
                c->destroyedCallbacks_ = true;
                DisableComponent(c);
                StopRoutines(c);
                for (auto& inv : invocations_) {
                    if (inv.owner == c) inv.cancelled = true;
                }
                if (c->awoken_) {
                    try {
                        c->OnDestroy();
                    } catch (const std::exception& e) {
                        Log::Error(std::string("OnDestroy threw: ") + e.what());
                    }
                }
            }
            auto& list = owner->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                auto owned = std::move(*it);
                list.erase(it);
            }
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        // Skip objects whose ancestor is also queued: they go with it.
        for (GameObject* g : objects) {
            bool ancestorQueued = false;
            for (GameObject* p = g->parent_; p; p = p->parent_) {
                if (std::find(objects.begin(), objects.end(), p) != objects.end()) {
                    ancestorQueued = true;
                    break;
                }
            }
            if (!ancestorQueued) DestroyNow(g);
        }
    }
    std::erase_if(runners_, [](const auto& r) { return (r->finished || r->stopped) && !r->running; });
    std::erase_if(invocations_, [](const Invocation& i) { return i.cancelled; });
}

// ---------------------------------------------------------------------------------------------------------
// Routines

namespace detail {
namespace {
thread_local RoutineRunner* t_currentRunner = nullptr;
}

RoutineRunner* CurrentRunner() { return t_currentRunner; }

void SetWait(RoutineRunner* runner, std::coroutine_handle<> h, WaitKind kind) {
    runner->resumePoint = h;
    runner->wait = kind;
    runner->frame = Time::frameCount();
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (h.promise().continuation) return h.promise().continuation;
    if (auto* runner = detail::CurrentRunner()) runner->finished = true;
    return std::noop_coroutine();
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner->enabledState_ || owner->destroyPending_) {
        Log::Error("StartRoutine: the component is disabled or its object is inactive; the routine was not started");
        return {};
    }
    auto runner = std::make_shared<detail::RoutineRunner>();
    runner->id = nextRoutineId_++;
    runner->owner = owner;
    runner->top = routine.Release();
    runner->resumePoint = runner->top;
    runners_.push_back(runner);
    Resume(runner.get());
    return RoutineHandle(runner);
}

void Engine::Resume(detail::RoutineRunner* runner) {
    if (runner->stopped || runner->finished) return;
    detail::RoutineRunner* previous = detail::t_currentRunner;
    detail::t_currentRunner = runner;
    runner->running = true;
    runner->condition = nullptr;
    auto point = runner->resumePoint;
    runner->resumePoint = {};
    point.resume();
    runner->running = false;
    detail::t_currentRunner = previous;
    if (runner->finished) {
        auto top = std::coroutine_handle<Routine::promise_type>::from_address(runner->top.address());
        if (top.promise().exception) {
            try {
                std::rethrow_exception(top.promise().exception);
            } catch (const std::exception& e) {
                Log::Error(std::string("A routine ended with an exception: ") + e.what());
            } catch (...) {
                Log::Error("A routine ended with an unknown exception");
            }
        }
    }
    if ((runner->finished || runner->stopped) && runner->top) {
        runner->top.destroy();
        runner->top = {};
    }
}

void Engine::StopRoutine(const RoutineHandle& handle) {
    auto runner = handle.lock();
    if (!runner || runner->finished || runner->stopped) return;
    runner->stopped = true;
    if (!runner->running && runner->top) {
        runner->top.destroy();
        runner->top = {};
    }
}

void Engine::StopRoutines(Component* owner) {
    for (auto& runner : runners_) {
        if (runner->owner != owner || runner->finished || runner->stopped) continue;
        runner->stopped = true;
        if (!runner->running && runner->top) {
            runner->top.destroy();
            runner->top = {};
        }
    }
}

void Engine::RunRoutines(detail::WaitKind stage) {
    // Routines started during this pass already ran to their first wait; only those present now run.
    const size_t count = runners_.size();
    for (size_t i = 0; i < count && i < runners_.size(); ++i) {
        auto runner = runners_[i];  // keep alive while it runs
        if (runner->finished || runner->stopped || runner->running || !runner->resumePoint) continue;
        bool ready = false;
        switch (runner->wait) {
            case detail::WaitKind::FixedStep:
                ready = stage == detail::WaitKind::FixedStep;
                break;
            case detail::WaitKind::EndOfFrame:
                ready = stage == detail::WaitKind::EndOfFrame;
                break;
            case detail::WaitKind::NextFrame:
                ready = stage == detail::WaitKind::NextFrame && runner->frame < frameCount_;
                break;
            case detail::WaitKind::Frames:
                ready = stage == detail::WaitKind::NextFrame && frameCount_ - runner->frame >= runner->frames;
                break;
            case detail::WaitKind::Seconds:
                ready = stage == detail::WaitKind::NextFrame && runner->frame < frameCount_ &&
                        time_ + 1e-9 >= runner->until;
                break;
            case detail::WaitKind::RealSeconds:
                ready = stage == detail::WaitKind::NextFrame && runner->frame < frameCount_ &&
                        (clock_->Now() - startRealTime_) + 1e-9 >= runner->until;
                break;
            case detail::WaitKind::Condition:
                if (stage == detail::WaitKind::NextFrame && runner->frame < frameCount_) {
                    try {
                        ready = !runner->condition || runner->condition();
                    } catch (const std::exception& e) {
                        Log::Error(std::string("A routine's wait condition threw: ") + e.what());
                        ready = true;
                    }
                }
                break;
        }
        if (ready) Resume(runner.get());
    }
}

void Engine::RunInvocations() {
    const size_t count = invocations_.size();
    for (size_t i = 0; i < count && i < invocations_.size(); ++i) {
        if (invocations_[i].cancelled || time_ + 1e-9 < invocations_[i].at) continue;
        Component* owner = invocations_[i].owner;
        std::string name = invocations_[i].name;
        if (invocations_[i].rate >= 0.0f) {
            invocations_[i].at += std::max(invocations_[i].rate, 1e-4f);
        } else {
            invocations_[i].cancelled = true;
        }
        auto it = owner->operations_.find(name);
        if (it == owner->operations_.end()) {
            Log::Error("Invoke: no operation named '" + name + "' on this component");
            continue;
        }
        auto op = it->second;  // the operation may cancel or redefine itself
        try {
            op();
        } catch (const std::exception& e) {
            Log::Error("Invoke '" + name + "' threw: " + e.what());
        }
    }
    std::erase_if(invocations_, [](const Invocation& i) { return i.cancelled; });
}

// Awaitables.
namespace {
detail::RoutineRunner* RunnerOrDie(const char* what) {
    detail::RoutineRunner* r = detail::CurrentRunner();
    if (!r) {
        Log::Error(std::string(what) + " awaited outside a started routine");
        std::abort();
    }
    return r;
}
}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait(RunnerOrDie("NextFrame"), h, detail::WaitKind::NextFrame);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitForSeconds");
    detail::SetWait(r, h, detail::WaitKind::Seconds);
    r->until = Engine::Get().time_ + seconds;
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitForSecondsRealtime");
    detail::SetWait(r, h, detail::WaitKind::RealSeconds);
    Engine& e = Engine::Get();
    r->until = (e.clock_->Now() - e.startRealTime_) + seconds;
}

void WaitFrames::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitFrames");
    detail::SetWait(r, h, detail::WaitKind::Frames);
    r->frames = std::max(1, count);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait(RunnerOrDie("WaitForEndOfFrame"), h, detail::WaitKind::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<> h) const {
    detail::SetWait(RunnerOrDie("WaitForFixedUpdate"), h, detail::WaitKind::FixedStep);
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    auto* r = RunnerOrDie("WaitUntil");
    detail::SetWait(r, h, detail::WaitKind::Condition);
    r->condition = predicate;
}

// ---------------------------------------------------------------------------------------------------------
// Component

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || destroyPending_ || !gameObject_->activeInHierarchy()) return;
    Engine& engine = Engine::Get();
    if (value) {
        engine.AwakeAndEnable(this);
    } else {
        engine.DisableComponent(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { Engine::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::Get().StopRoutines(this); }

void Component::DefineOperation(const std::string& name, std::function<void()> op) { operations_[name] = std::move(op); }

void Component::Invoke(const std::string& name, float delay) {
    if (!operations_.count(name)) {
        Log::Error("Invoke: no operation named '" + name + "'");
        return;
    }
    Engine& e = Engine::Get();
    e.invocations_.push_back({this, name, e.time_ + std::max(0.0f, delay), -1.0f});
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
    if (!operations_.count(name)) {
        Log::Error("InvokeRepeating: no operation named '" + name + "'");
        return;
    }
    Engine& e = Engine::Get();
    e.invocations_.push_back({this, name, e.time_ + std::max(0.0f, delay), std::max(0.0f, rate)});
}

void Component::CancelInvoke(const std::string& name) {
    for (auto& inv : Engine::Get().invocations_) {
        if (inv.owner == this && inv.name == name) inv.cancelled = true;
    }
}

void Component::CancelInvoke() {
    for (auto& inv : Engine::Get().invocations_) {
        if (inv.owner == this) inv.cancelled = true;
    }
}

bool Component::IsInvoking(const std::string& name) const {
    for (const auto& inv : Engine::Get().invocations_) {
        if (inv.owner == this && inv.name == name && !inv.cancelled) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Time

float Time::deltaTime() {
    Engine& e = Engine::Get();
    return e.inFixedStep_ ? e.config_.fixedDeltaTime : e.deltaTime_;
}
float Time::unscaledDeltaTime() {
    Engine& e = Engine::Get();
    return e.inFixedStep_ ? e.config_.fixedDeltaTime : e.unscaledDeltaTime_;
}
float Time::time() {
    Engine& e = Engine::Get();
    return static_cast<float>(e.inFixedStep_ ? e.fixedTime_ : e.time_);
}
double Time::timeAsDouble() { return Engine::Get().time_; }
float Time::unscaledTime() { return static_cast<float>(Engine::Get().unscaledTime_); }
float Time::realtimeSinceStartup() {
    Engine& e = Engine::Get();
    return static_cast<float>(e.clock_->Now() - e.startRealTime_);
}
float Time::fixedDeltaTime() { return Engine::Get().config_.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds <= 0.0f) {
        Log::Error("Time::SetFixedDeltaTime: the step must be positive");
        return;
    }
    Engine::Get().config_.fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(Engine::Get().fixedTime_); }
float Time::fixedUnscaledDeltaTime() { return Engine::Get().config_.fixedDeltaTime; }
float Time::timeScale() { return Engine::Get().timeScale_; }
void Time::SetTimeScale(float scale) { Engine::Get().timeScale_ = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return Engine::Get().config_.maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { Engine::Get().config_.maximumDeltaTime = std::max(0.0001f, seconds); }
int64_t Time::frameCount() { return Engine::Current() ? Engine::Current()->frameCount_ : 0; }
bool Time::inFixedTimeStep() { return Engine::Get().inFixedStep_; }

}  // namespace engine
