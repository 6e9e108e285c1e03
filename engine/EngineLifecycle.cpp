// The lifecycle of components and objects: activation, Awake/OnEnable/Start, disabling, and destroying at
// the end of the frame (or at once when a scene unloads).
#include <algorithm>
#include <utility>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

// Runs Awake at most once, then enables the component if it still may be. awoken_ is set before
// the call, so neither re-entry nor an exception makes Awake run again. While the lifecycle is
// suspended nothing happens here; ResumeLifecycle catches up by activating from the root.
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
    // State, tick lists and Start queue are all filled before OnEnable runs, so a component that
    // disables itself inside OnEnable finds complete entries to take back.
    c->enabledState_ = true;
    if (c->tickFlags_ & kTickFixedUpdate) fixedTickers_.push_back(c);
    if (c->tickFlags_ & kTickUpdate) updateTickers_.push_back(c);
    if (c->tickFlags_ & kTickLateUpdate) lateTickers_.push_back(c);
    // Start runs once in a lifetime, so a component that is enabled again after it started is not
    // queued.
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
    const std::pair<unsigned, std::vector<Component*>*> lists[] = {
        {kTickFixedUpdate, &fixedTickers_}, {kTickUpdate, &updateTickers_}, {kTickLateUpdate, &lateTickers_}};
    for (const auto& [flag, list] : lists) {
        if (!(c->tickFlags_ & flag)) continue;
        auto it = std::find(list->begin(), list->end(), c);
        // Leaves a hole instead of erasing, so the positions of the other tickers do not shift if
        // this happens while a list is being walked.
        if (it != list->end()) {
            *it = nullptr;
            tickersDirty_ = true;
        }
    }
    // Routines are stopped before OnDisable is called.
    StopRoutines(c);
    try {
        c->OnDisable();
    } catch (const std::exception& e) {
        Log::Error(std::string("OnDisable threw: ") + e.what());
    }
}

// Enables an object from the top down: its own components first, then its children. A child whose
// own active flag is off ends the walk for its whole branch.
void Engine::Activate(GameObject* object) {
    if (lifecycleSuspended_ > 0) return;
    if (!object->activeSelf_ || object->destroyPending_) return;
    // Copy: Awake and OnEnable may add components or children.
    std::vector<Component*> components;
    for (auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) {
        // Any Awake or OnEnable may have switched this object or an ancestor off; the remaining
        // components and children are then left alone.
        if (!object->activeInHierarchy()) return;
        if (!c->destroyPending_) AwakeAndEnable(c);
    }
    for (GameObject* child : object->children()) {
        if (!object->activeInHierarchy()) return;
        Activate(child);
    }
}

// Walks the whole subtree without checking active flags; components that are already off return at
// once from DisableComponent.
void Engine::Deactivate(GameObject* object) {
    std::vector<Component*> components;
    for (auto& c : object->components_) components.push_back(c.get());
    for (Component* c : components) DisableComponent(c);
    for (GameObject* child : object->children()) Deactivate(child);
}

// Repeats until the queue is empty, so a component that is enabled by another's Start gets its own
// Start in the same call.
void Engine::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            // DisableComponent can erase only from pendingStart_, not from this batch, so each
            // entry is checked again. One disabled by an earlier Start is skipped and queued anew
            // when enabled; one disabled and enabled again is in both lists, and started_ keeps it
            // from starting twice.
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

// Suspensions nest: with two open, the first resume only lowers the count to 1 and the second
// activates the root.
void Engine::ResumeLifecycle(GameObject* root) {
    if (lifecycleSuspended_ > 0) --lifecycleSuspended_;
    if (lifecycleSuspended_ == 0 && root && root->activeInHierarchy()) Activate(root);
}

void Engine::QueueDestroy(GameObject* object) {
    destroyQueue_.push_back(object);
    // The whole subtree is marked at once, so its components get no Awake or Start while they
    // wait, but only the top object is queued.
    detail::ForEachInHierarchy(object, [](GameObject* g) { g->destroyPending_ = true; });
}

void Engine::QueueDestroy(Component* component) {
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component);
}

// Says goodbye to each component in the subtree without deleting anything. destroyedCallbacks_
// makes a second pass over the same component harmless, and OnDestroy is called only where Awake
// was.
void Engine::CallDestroyCallbacks(GameObject* object) {
    // Deepest first would also do; the engine calls parents before children.
    for (auto& c : object->components_) {
        Component* comp = c.get();
        if (comp->destroyedCallbacks_) continue;
        comp->destroyedCallbacks_ = true;
        DisableComponent(comp);
        // Needed besides DisableComponent, which returns early, before its own StopRoutines, when
        // the component is not enabled.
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

// Deletes the subtree now. OnDisable, OnDestroy and the systems' notices all come before the
// memory goes, so each of them can still read the object.
void Engine::DestroyNow(GameObject* object) {
    if (object->activeInHierarchy()) Deactivate(object);
    CallDestroyCallbacks(object);
    // By index, since a reference or iterator into systems_ would not survive a system being added
    // during the call.
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->ObjectDestroyed(object);
    // A scene unload deletes objects at once: the destroy queues must not keep pointers into them.
    detail::ForEachInHierarchy(object, [&](GameObject* g) {
        std::erase(destroyQueue_, g);
        std::erase_if(componentDestroyQueue_, [g](Component* c) { return c->gameObject_ == g; });
    });
    // A child is owned by its parent, a top-level object by its scene.
    auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
    if (it != list.end()) {
        // Moved out first, so the list is already consistent when the object's destructor runs.
        auto owned = std::move(*it);
        list.erase(it);
        owned.reset();
    }
}

// Each round handles the queued components, then the queued objects. Both queues are swapped out
// before they are walked, so a destroy requested by a callback lands in the fresh queue and is
// taken by the next round.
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
                // Keeps the component alive until the end of this block, after the owner has been
                // told of the change.
                auto owned = std::move(*it);
                list.erase(it);
                owner->MarkComponentsChanged();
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
    // A runner that is stopped while its routine is executing stays until a later pass, as its
    // frame is still in use.
    std::erase_if(runners_, [](const auto& r) { return (r->finished || r->stopped) && !r->running; });
    // Cancelled invocations were only marked until now; here they leave the list.
    std::erase_if(invocations_, [](const Invocation& i) { return i.cancelled; });
}

}  // namespace engine
