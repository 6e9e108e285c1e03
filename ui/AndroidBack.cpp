/*
 * Keeps the back key's actions and, on each update tick while enabled, runs the newest one if the
 * key was pressed. The first component to wake becomes the shared instance and survives scene
 * loads.
 */
#include "ui/AndroidBack.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/ui/KeyInput.h"

namespace {
engine::Ref<AndroidBack> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });
}  // namespace

AndroidBack* AndroidBack::Instance() {
    return instance.get();
}

AndroidBack::Action AndroidBack::Action::Named(const engine::Object* owner, const std::string& name,
                                               std::function<void()> call) {
    Action a;
    a.target_ = owner;
    a.name_ = name;
    // Without an owner there is no life to watch, so the action never expires and leaves only
    // through RemoveAction.
    if (owner) {
        a.life_ = owner->LifeToken();
        a.watchesLife_ = true;
    }
    a.call_ = std::move(call);
    return a;
}

void AndroidBack::Awake() {
    listActions.clear();
    if (!instance) {
        instance = this;
        engine::GameObject::DontDestroyOnLoad(gameObject());
    } else if (instance.get() != this) {
        // A later scene's copy destroys its own object, so the first list keeps its actions.
        engine::GameObject::Destroy(gameObject());
    }
}

void AndroidBack::OnEnable() {
    EventsManager::OnUpdate.Add(this, &AndroidBack::UpdateMethod);
}

void AndroidBack::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &AndroidBack::UpdateMethod);
}

void AndroidBack::AddAction(Action act) {
    listActions.push_back(std::move(act));
}

void AndroidBack::RemoveAction(const Action& act) {
    auto it = std::find(listActions.begin(), listActions.end(), act);
    // Entries are searched oldest first, so of two equal actions the older goes and the newer
    // stays.
    if (it != listActions.end()) listActions.erase(it);
}

void AndroidBack::DropExpired() {
    std::erase_if(listActions, [](const Action& a) { return a.Expired(); });
}

void AndroidBack::UpdateMethod() {
    // Must come before back() is read, or the newest entry could call into a destroyed object.
    DropExpired();
    if (!engine::KeyInput::backPressed() || listActions.empty()) return;
    // A copy: the action usually removes itself from the list.
    const Action newest = listActions.back();
    newest();
}
