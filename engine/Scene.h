// Scenes are built by code: a registry maps a scene name to a builder that creates its objects.
// Loading is asynchronous (it completes on a later frame), single (replacing every other scene but the
// objects kept across loads) or on top of the loaded ones.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload.
class AsyncOperation {
public:
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] float progress() const { return progress_; }
    // Empty when the operation succeeded or is still running.
    [[nodiscard]] const std::string& error() const { return error_; }
    // Runs when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class Engine;
    friend class SceneManager;
    void Finish(std::string error = {});
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    [[nodiscard]] static bool HasScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static std::vector<Scene*> LoadedScenes();
    // Raised when a loaded scene's objects are awake and enabled, before their Start (not for unloads or
    // failed builds).
    static Event<Scene*, LoadSceneMode>& sceneLoaded();
};

}  // namespace engine
