// The boot scene's start-up: applies the language and the screen shape, then starts the analytics
// service whose readiness hands over to the loading scene. The analytics service is not available yet,
// so the hand-over reports that and the boot scene stays.
#pragma once

#include "engine/Component.h"

class PermissionsManager : public engine::Component {
  public:
    void Start() override;
    // Returns false while the analytics service is not available.
    bool InitSystems();
};
