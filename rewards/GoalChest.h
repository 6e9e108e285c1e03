// The goals chest of the match tab. It fills with the player's own goals in matches; full, it opens as a
// chest of type Goals and then rests for 12 hours before it collects again. While it rests, a rewarded
// video can end the rest at once, as many times as the profile's refill counter allows.
#pragma once

#include <chrono>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

class FXBarFull;
class PlayerManager;
class ShowParticles;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIWidget;
}

class GoalChest : public engine::Component {
  public:
    // The rest after an opening.
    static constexpr std::chrono::hours kRest{12};

    // The goals the widget shows; behind goalschestcurrent until the won goals have flown in.
    int32_t goalsShowed = 0;
    // Full and collecting: a tap opens it.
    bool canOpen = false;
    // False from an opening until its show ends: taps start no refill meanwhile.
    bool canRefresh = true;
    // The rest is over.
    bool isToOpen = true;
    engine::Ref<engine::UIWidget> widget;
    engine::Ref<UISpriteMOD> background;
    engine::Ref<engine::GameObject> labOpen;
    std::vector<engine::Ref<engine::GameObject>> listGoals;
    engine::Ref<engine::GameObject> goalsElements;
    engine::Ref<UILabelMOD> labGoals;
    engine::Ref<engine::GameObject> timeContainer;
    engine::Ref<UILabelMOD> labTimeChest;
    engine::Ref<UISpriteMOD> chestIcon;
    engine::Ref<FXBarFull> fxBarFull;
    engine::Ref<engine::GameObject> containerVideoElements;
    engine::Ref<ShowParticles> fxChestRecharge;

    // A goal of the player in a match: counted while the player has more than one win and the chest
    // collects and is not full (the caller checks that the match counts and saves the field). True when
    // it was counted.
    static bool AddGoalFromMatch(PlayerManager& player);

    void Setup();
    void SetDesign();
    // One goal of the fly-in has arrived.
    void AddGoal();
    // The small punch of an arriving goal.
    void TweenButton();
    void OnClick();
    // The opening show has ended.
    void SetCanRefresh();
    // The refill video was watched: the chest collects again at once.
    void ActiveFromVideo();
    // Once per subscription to the end of an opening show: by chance (popupGoalChest percent), while the
    // chest rests with refills left, the shop's video popup offers the refill.
    void ShowPopupVideo();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DoUpdate();

    // The widget with its sprites, labels, goal markers and tap area under parent.
    static GoalChest* Create(engine::GameObject* parent);

  private:
    engine::Routine RedrawLater(float seconds);

    engine::Tween punch_;
};
