// One tab of the bottom bar. Selecting it slides the separators to this tab's places, plays its icon,
// shows its highlight, arrows and label, unselects the tab selected before and makes its screen the
// current one; a tap also centres the pages on its screen. Other parts open a screen through its tab's
// OnClick.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UIEventListener.h"

class SpriteAnimationMod;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class ButtonMainBottom : public engine::Component, public engine::UIEventHandler {
  public:
    static constexpr float kLineTime = 0.5f;
    static constexpr float kBackTime = 0.3f;
    static constexpr float kArrowTime = 0.2f;
    static constexpr float kLabelTime = 0.2f;

    Structs::MainScreens mainScreen = Structs::MainScreens::partidas;
    // Local x of the four separators while this tab is selected.
    int posLine1 = 0;
    int posLine2 = 0;
    int posLine3 = 0;
    int posLine4 = 0;
    engine::Ref<SpriteAnimationMod> icon;
    engine::Ref<engine::UISprite> backSelected;
    engine::Ref<engine::UISprite> leftArrow;
    engine::Ref<engine::UISprite> rightArrow;
    // Shown only while the tab is selected.
    engine::Ref<engine::UILabel> labButton;

    [[nodiscard]] bool isActive() const { return isActive_; }

    void Setup();
    void Select();
    void Unselect();
    void OnClick() override;

  private:
    bool isActive_ = false;
};
