// The loading scene's director, with what the panel framework reads of it: the scene's UI camera, the
// object its panels and message boxes are placed under. Not built: the loading routine.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class SplashDirector : public engine::Component {
  public:
    engine::Ref<engine::GameObject> cameraUI;

    // Registers itself as the game manager's splashDirector.
    void Start() override;
};
