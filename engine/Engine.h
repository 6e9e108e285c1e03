// The engine: owns the scenes, the clock, the frame loop and the routine scheduler. Tests create one,
// step it frame by frame with a manual clock and throw it away; the game creates one in main().
//
// One frame, in order: scene loads requested earlier; input (main-thread queue, pointer events);
// fixed steps (per step: fixed ticks, physics, contact callbacks, fixed-step routines); update ticks;
// routines and timed invocations; late update; drawing; end-of-frame routines; pending destroys.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

namespace engine {

class Component;
class GameObject;

namespace detail {
size_t NextModuleStateIndex();
// A slot number per module state type, the same in every file of the program.
template <class T>
size_t ModuleStateIndex() {
    static const size_t index = NextModuleStateIndex();
    return index;
}
}  // namespace detail

// A module of the engine (physics, gestures, UI, tweens, window) hooked into the frame loop.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void Input() {}
    virtual void BeforeFixedStep(float /*dt*/) {}
    virtual void PhysicsStep(float /*dt*/) {}
    virtual void AfterPhysics() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void Draw() {}
    virtual void EndOfFrame() {}
    // Told before a game object (and its subtree) is deleted.
    virtual void ObjectDestroyed(GameObject* /*object*/) {}
};

struct EngineConfig {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate = 30;
    int screenWidth = 1280;
    int screenHeight = 720;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {}, std::shared_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine being run; null when none exists.
    static Engine* Current();
    static Engine& Get();

    // Runs one frame with the time elapsed on the clock since the previous one.
    void RunFrame();
    // For tests with a manual clock: advances the clock by dt and runs one frame.
    void Step(double dt);
    void StepFrames(int frames, double dt);
    // Runs frames paced to the target frame rate until a quit request or maxFrames (0: no limit).
    void Run(int64_t maxFrames = 0);

    // The settings of this engine: those filled before it started (Settings::Global() without an engine)
    // become its own.
    [[nodiscard]] Settings& settings() { return settings_; }

    // The state of an engine module that lives with this engine (atlases and fonts, enabled cameras,
    // particle systems, the current widgets, the preference store, the data folder, ...): made on first
    // use and destroyed with the engine, after its objects, newest first.
    template <class T>
    T& State() {
        const size_t index = detail::ModuleStateIndex<T>();
        if (index < states_.size() && states_[index]) return *static_cast<T*>(states_[index].get());
        auto made = std::make_shared<T>();  // may itself ask for another module's state
        if (index >= states_.size()) states_.resize(index + 1);
        states_[index] = made;
        stateOrder_.push_back(index);
        return *made;
    }
    // The state of a module if it was made; never makes it (for destructors and teardown).
    template <class T>
    [[nodiscard]] T* FindState() const {
        const size_t index = detail::ModuleStateIndex<T>();
        return index < states_.size() ? static_cast<T*>(states_[index].get()) : nullptr;
    }
    // The current engine's state of a module (made on first use); null when no engine runs.
    template <class T>
    static T* CurrentState() {
        Engine* e = Current();
        return e ? &e->State<T>() : nullptr;
    }

    [[nodiscard]] Clock& clock() const { return *clock_; }
    [[nodiscard]] ManualClock* manualClock() const { return dynamic_cast<ManualClock*>(clock_.get()); }
    [[nodiscard]] Dispatcher& mainThread() { return mainThread_; }

    // Systems are ticked in the order added; the engine owns them.
    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // Application.
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPause(bool paused);
    void Quit();
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    [[nodiscard]] bool hasFocus() const { return hasFocus_; }
    [[nodiscard]] int targetFrameRate() const { return config_.targetFrameRate; }
    void SetTargetFrameRate(int fps) { config_.targetFrameRate = fps; }

    // Screen.
    [[nodiscard]] int screenWidth() const { return config_.screenWidth; }
    [[nodiscard]] int screenHeight() const { return config_.screenHeight; }
    void SetScreenSize(int width, int height);
    [[nodiscard]] Rect safeArea() const { return safeArea_; }
    void SetSafeArea(Rect area) { safeArea_ = area; }
    [[nodiscard]] uint64_t screenVersion() const { return screenVersion_; }
    // Raised after the screen's size changed (the window was resized).
    [[nodiscard]] Event<>& screenChanged() { return screenChanged_; }

    // Every component that is enabled and active, for systems that scan (focus, tests).
    [[nodiscard]] std::vector<Component*> ActiveComponents() const;
    [[nodiscard]] size_t RoutineCount() const;

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Resources;
    friend class Time;
    friend struct NextFrame;
    friend struct WaitForSeconds;
    friend struct WaitForSecondsRealtime;
    friend struct WaitFrames;
    friend struct WaitForEndOfFrame;
    friend struct WaitForFixedUpdate;
    friend struct WaitUntil;

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        bool unload = false;
        int64_t requestedFrame;
    };
    struct Invocation {
        Component* owner;
        std::string name;
        double at;
        float rate;  // < 0: once
        bool cancelled = false;
    };

    // Lifecycle.
    void Activate(GameObject* object);
    void Deactivate(GameObject* object);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void AwakeAndEnable(Component* c);
    void RunPendingStarts();
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void ProcessDestroys();
    void DestroyNow(GameObject* object);
    void CallDestroyCallbacks(GameObject* object);
    void SuspendLifecycle() { ++lifecycleSuspended_; }
    void ResumeLifecycle(GameObject* root);

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(Component* owner);
    void Resume(detail::RoutineRunner* runner);
    void RunRoutines(detail::WaitKind stage);
    void RunInvocations();

    // Scenes.
    Scene* CreationScene();
    void ProcessSceneLoads();
    void UnloadScene(Scene* scene);
    Scene* keptScene();

    EngineConfig config_;
    Settings settings_;
    std::shared_ptr<Clock> clock_;
    Dispatcher mainThread_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;

    // Time.
    double startRealTime_ = 0.0;
    double lastRealTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;

    // Objects.
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    std::unique_ptr<Scene> kept_;
    std::vector<Component*> pendingStart_;
    // The ticking components, one list a kind of tick, each in the order they were enabled; a disabled
    // one leaves a hole until the end of the frame.
    std::vector<Component*> fixedTickers_;
    std::vector<Component*> updateTickers_;
    std::vector<Component*> lateTickers_;
    bool tickersDirty_ = false;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    int lifecycleSuspended_ = 0;

    // Routines.
    std::vector<std::shared_ptr<detail::RoutineRunner>> runners_;
    uint64_t nextRoutineId_ = 1;
    std::vector<Invocation> invocations_;

    std::vector<PendingLoad> pendingLoads_;
    std::map<std::string, SceneBuilder> sceneBuilders_;
    Event<Scene*, LoadSceneMode> sceneLoaded_;
    std::map<std::string, TemplateBuilder> templates_;
    std::string resourcesFolder_;

    bool quitRequested_ = false;
    bool hasFocus_ = true;
    Rect safeArea_;
    uint64_t screenVersion_ = 0;
    Event<> screenChanged_;

    // Module states by slot, and the slots in the order they were made.
    std::vector<std::shared_ptr<void>> states_;
    std::vector<size_t> stateOrder_;
};

}  // namespace engine
