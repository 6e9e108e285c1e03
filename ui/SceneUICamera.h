// The UI camera that popups made at run time go under, chosen by the active scene: in the menu the chest
// camera while the chest-opening show is on screen and the UI camera otherwise, the loading director's
// camera in the loading scene and the tutorial director's in the tutorial. In any other scene the camera
// chosen last stays. Message boxes and info bubbles each keep their own last choice.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

class SceneUICamera {
  public:
    enum class Kind { MenuChest, Menu, Loading, Tutorial, Other };

    static constexpr const char* kMenuScene = "1-Menu";
    static constexpr const char* kLoadingScene = "0-SplashScreen";
    static constexpr const char* kTutorialScene = "2-Tutorial";

    SceneUICamera() = delete;

    // Sets camera to the active scene's UI camera (unchanged for Other) and says which it is. In the menu
    // it asks the chest-opening panel for its instance, which creates the panel on first use.
    static Kind Choose(engine::Ref<engine::GameObject>& camera);
};
