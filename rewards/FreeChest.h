// The free chest of the match tab: a chest of type Free at the player's stadium, once every 4 hours of
// server time. It counts down to its next opening and schedules a reminder when it is taken.
#pragma once

#include <chrono>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class FXBarFull;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIWidget;
}

class FreeChest : public engine::Component {
  public:
    // The wait between two free chests.
    static constexpr std::chrono::hours kWait{4};

    // The chest is ready to be taken.
    bool isToOpen = true;
    engine::Ref<engine::UIWidget> widget;
    engine::Ref<UISpriteMOD> background;
    engine::Ref<UISpriteMOD> chest1;
    engine::Ref<UISpriteMOD> chest2;
    engine::Ref<engine::GameObject> timeElements;
    engine::Ref<UILabelMOD> labTimeChest;
    engine::Ref<engine::GameObject> labOpen;
    engine::Ref<FXBarFull> fxBarFull;

    void Setup();
    void SetDesign();
    // The tap: only a ready chest opens.
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;
    void DoUpdate();

    // The widget with its sprites, labels and tap area under parent.
    static FreeChest* Create(engine::GameObject* parent);
};
