// The boot scene's start-up: applies the language and the screen shape, then starts the analytics
// service; when the service reports ready (or gives up), the analytics parameter store is initialised and
// the loading scene "0-SplashScreen" is loaded.
#pragma once

#include "engine/Component.h"

class PermissionsManager : public engine::Component {
  public:
    static constexpr const char* kLoadingScene = "0-SplashScreen";

    void Start() override;
    void OnDestroy() override;
    // Subscribes the readiness handler and starts the analytics service once. False when there is no
    // analytics wrapper to start.
    bool InitSystems();
    // The readiness handler; the flag is not looked at.
    void OnFirebaseInit(engine::Object* sender, bool completed);

  private:
    bool started_ = false;
};
