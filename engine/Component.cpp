/*
 * The component's side of the lifecycle, routines and timed calls. The work is done by the current
 * engine: these methods check their own state, then pass the call on or edit the engine's
 * invocation list directly. A named operation must be defined before it is invoked, since the name
 * is checked when the call is queued.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object the flag alone changes; Activate later reads it through
    // AwakeAndEnable.
    if (!gameObject_ || destroyPending_ || !gameObject_->activeInHierarchy()) return;
    Engine& engine = Engine::Get();
    if (value) {
        // Goes through AwakeAndEnable so that Awake still comes first if it has not run yet.
        engine.AwakeAndEnable(this);
    } else {
        engine.DisableComponent(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Get().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) {
    Engine::Get().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    Engine::Get().StopRoutines(this);
}

void Component::DefineOperation(const std::string& name, std::function<void()> op) {
    operations_[name] = std::move(op);
}

void Component::Invoke(const std::string& name, float delay) {
    if (!operations_.count(name)) {
        Log::Error("Invoke: no operation named '" + name + "'");
        return;
    }
    Engine& e = Engine::Get();
    // A rate of -1 marks a single call. A negative delay counts as 0.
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
        // Only marks the entry, so the list keeps its layout; ProcessDestroys erases the marked
        // ones.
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

}  // namespace engine
