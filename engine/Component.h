// A behaviour attached to a game object. Lifecycle, in the engine's order:
//   Awake (once, when the object is first active) -> OnEnable -> Start (before the first tick)
//   -> ... -> OnDisable (deactivation, disable, destroy) -> OnDestroy (once, when destroyed).
// Components tick only when they ask for it (EnableTicks); the game ticks its behaviours through
// its own event hub instead.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Engine;

enum TickFlags : unsigned {
    kTickNone = 0,
    kTickUpdate = 1u << 0,
    kTickFixedUpdate = 1u << 1,
    kTickLateUpdate = 1u << 2,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    [[nodiscard]] bool isActiveAndEnabled() const { return enabledState_; }
    [[nodiscard]] bool IsDestroyed() const { return destroyPending_; }

    // Shortcuts to the owning object.
    template <class T>
    T* GetComponent() const;

    // Routines owned by this component; they stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Timed invocation of a named operation (see DefineOperation), in game time.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(const std::string& name) const;

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    // Asks the engine for Update/FixedUpdate/LateUpdate calls while enabled; call in the constructor.
    void EnableTicks(unsigned flags) { tickFlags_ = flags; }
    // Names an operation that Invoke can call.
    void DefineOperation(const std::string& name, std::function<void()> op);

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyedCallbacks_ = false;
    unsigned tickFlags_ = kTickNone;
    std::map<std::string, std::function<void()>> operations_;
};

}  // namespace engine

// Component::GetComponent is defined with GameObject; every user of a component gets both.
#include "engine/GameObject.h"  // IWYU pragma: keep
