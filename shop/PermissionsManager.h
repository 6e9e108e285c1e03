// The boot scene's start-up: applies the language and the screen shape, shows the progress bar at 0, then
// starts the analytics service; when the service reports ready (or gives up), the analytics parameter
// store is initialised and the loading scene "0-SplashScreen" is loaded, once. The scene also holds the
// storage-permission explanation and the permission operations, which the start-up path does not use.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class UIProgressBar;
class UILabel;
class UIRoot;
}  // namespace engine

class PanelPermissions;

class PermissionsManager : public engine::Component {
  public:
    static constexpr const char* kLoadingScene = "0-SplashScreen";
    static constexpr const char* kPermission = "android.permission.READ_EXTERNAL_STORAGE";

    engine::Ref<engine::UIProgressBar> progress;
    engine::Ref<engine::UILabel> labProgress;
    engine::Ref<PanelPermissions> panelPermissions;
    engine::Ref<engine::UIRoot> mRoot;

    // The boot scene's permissions objects: the UI root with the progress bar, its label and the hidden
    // explanation panel, and this manager.
    static PermissionsManager* Create();

    PermissionsManager();

    void Start() override;
    void OnDestroy() override;
    // Subscribes the readiness handler and starts the analytics service once. False when there is no
    // analytics wrapper to start.
    bool InitSystems();
    // The readiness handler; the flag is not looked at.
    void OnFirebaseInit(engine::Object* sender, bool completed);
    // Loads the loading scene in place of this one (once).
    engine::Routine LoadNewScene();
    // With the permission granted loads the loading scene, else shows the explanation panel. This
    // platform asks no storage permission: it is always granted.
    void CheckPermissions();
    // Asks for the permission; every answer loads the loading scene.
    void RequestPermission();

  private:
    bool started_ = false;
    bool loading_ = false;
};
