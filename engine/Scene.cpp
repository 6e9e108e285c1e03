/*
 * Queues scene loads and unloads and carries them out on a later frame. The SceneManager calls
 * work on state held by the Engine singleton: they append a request to pendingLoads_ and hand back
 * an AsyncOperation. ProcessSceneLoads then picks up the requests of earlier frames, tears down or
 * builds scenes, and finishes each operation, which runs its callbacks. Scenes are owned by
 * scenes_, except the kept one, which lives apart in kept_ and so survives a Single load.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Deletes the objects while the scene's name and flags are still alive.
Scene::~Scene() { roots_.clear(); }

// The result is a snapshot of non-owning pointers, so the unload loops can destroy roots without
// iterating over roots_ itself.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish(std::string error) {
    // The final state is set before any callback runs, so callbacks read the result, and one that
    // calls OnCompleted again is run at once instead of being queued.
    done_ = true;
    progress_ = 1.0f;
    error_ = std::move(error);
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) cb(*this);
}

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    Engine::Get().sceneBuilders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return Engine::Get().sceneBuilders_.count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    Engine& e = Engine::Get();
    auto op = std::make_shared<AsyncOperation>();
    if (!e.sceneBuilders_.count(name)) {
        Log::Error("SceneManager: no scene named '" + name + "' is registered");
        op->Finish("unknown scene '" + name + "'");
        return op;
    }
    // The frame stamp delays the work: a request made in frame 7 is left waiting if processed in
    // frame 7 and is taken in frame 8.
    e.pendingLoads_.push_back({name, mode, op, false, e.frameCount_});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Engine& e = Engine::Get();
    auto op = std::make_shared<AsyncOperation>();
    if (!GetSceneByName(name)) {
        Log::Error("SceneManager: cannot unload '" + name + "': it is not loaded");
        op->Finish("scene '" + name + "' is not loaded");
        return op;
    }
    // The mode is only a filler here, as ProcessSceneLoads handles unloads before it looks at the
    // mode.
    e.pendingLoads_.push_back({name, LoadSceneMode::Additive, op, true, e.frameCount_});
    return op;
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Engine::Get().sceneLoaded_;
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene_; }

bool SceneManager::SetActiveScene(Scene* scene) {
    Engine& e = Engine::Get();
    // The pointer is only compared, not dereferenced, so a scene that is already gone just yields
    // false. The kept scene is not in scenes_ and cannot become active.
    for (auto& s : e.scenes_) {
        if (s.get() == scene && s->loaded_) {
            e.activeScene_ = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : Engine::Get().scenes_) {
        if (s->name_ == name && s->loaded_ && !s->unloading_) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    Engine& e = Engine::Get();
    std::vector<Scene*> out;
    for (auto& s : e.scenes_) {
        if (s->loaded_) out.push_back(s.get());
    }
    if (e.kept_) out.push_back(e.kept_.get());
    return out;
}

Scene* Engine::keptScene() {
    if (!kept_) {
        kept_ = std::make_unique<Scene>("DontDestroyOnLoad");
        kept_->loaded_ = true;
    }
    return kept_.get();
}

Scene* Engine::CreationScene() {
    // A scene under construction comes before the active one. The last fallback needs scenes_ to
    // be non-empty, which UnloadScene ensures by adding an empty scene.
    if (buildingScene_) return buildingScene_;
    if (activeScene_) return activeScene_;
    return scenes_.front().get();
}

void Engine::UnloadScene(Scene* scene) {
    // Set first so that GetSceneByName no longer finds the scene while its objects are being
    // destroyed.
    scene->unloading_ = true;
    for (GameObject* root : scene->GetRootGameObjects()) DestroyNow(root);
    scene->loaded_ = false;
    // Cleared before the erase below deletes the scene, so activeScene_ is not left dangling; a
    // replacement is chosen afterwards.
    if (activeScene_ == scene) activeScene_ = nullptr;
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == scene; });
    if (!activeScene_) {
        if (scenes_.empty()) {
            auto empty = std::make_unique<Scene>("Untitled");
            empty->loaded_ = true;
            scenes_.push_back(std::move(empty));
        }
        activeScene_ = scenes_.front().get();
    }
}

void Engine::ProcessSceneLoads() {
    // Requests made during an earlier frame complete now; later ones wait for the next frame.
    std::vector<PendingLoad> ready;
    std::vector<PendingLoad> waiting;
    for (auto& p : pendingLoads_) {
        (p.requestedFrame < frameCount_ ? ready : waiting).push_back(std::move(p));
    }
    pendingLoads_ = std::move(waiting);
    for (auto& p : ready) {
        if (p.unload) {
            // Looked up again because an earlier request in this batch may have removed the scene;
            // the second of two unloads of one scene finishes with an error.
            Scene* scene = SceneManager::GetSceneByName(p.name);
            if (scene) UnloadScene(scene);
            p.op->Finish(scene ? std::string() : "scene '" + p.name + "' is not loaded");
            continue;
        }
        p.op->progress_ = 0.9f;
        if (p.mode == LoadSceneMode::Single) {
            std::vector<Scene*> old;
            for (auto& s : scenes_) old.push_back(s.get());
            for (Scene* s : old) {
                s->unloading_ = true;
                for (GameObject* root : s->GetRootGameObjects()) DestroyNow(root);
            }
            scenes_.clear();
            activeScene_ = nullptr;
        }
        auto scene = std::make_unique<Scene>(p.name);
        Scene* raw = scene.get();
        scenes_.push_back(std::move(scene));
        // Saved and put back after the build, so an enclosing build gets its own scene back.
        Scene* previousBuilding = buildingScene_;
        buildingScene_ = raw;
        SuspendLifecycle();
        std::string error;
        try {
            sceneBuilders_[p.name](*raw);
        } catch (const std::exception& e) {
            error = std::string("building scene '") + p.name + "' failed: " + e.what();
            Log::Error("SceneManager: " + error);
        }
        // A failed build still leaves its scene loaded with whatever was created; only the event
        // is withheld, and the operation carries the error.
        raw->loaded_ = true;
        if (p.mode == LoadSceneMode::Single || !activeScene_) activeScene_ = raw;
        buildingScene_ = previousBuilding;
        if (lifecycleSuspended_ > 0) --lifecycleSuspended_;
        // Roots are activated only once no suspension is left, and inactive roots are skipped.
        if (lifecycleSuspended_ == 0) {
            for (GameObject* root : raw->GetRootGameObjects()) {
                if (root->activeInHierarchy()) Activate(root);
            }
        }
        if (error.empty()) sceneLoaded_.Raise(raw, p.mode);
        p.op->Finish(error);
    }
}

}  // namespace engine
