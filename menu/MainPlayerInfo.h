// The player card of the match tab: nickname, cups, flag, picture in its league frame, level with its
// experience bar, a marker of the next career reward along the bar with the icon of its kind, the icon of
// the reward that waits at the start of the next level, and a badge while mails wait in the inbox. It
// lights up while a reached career reward waits to be claimed.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class FXBarFull;
class RewardCareerPlayer;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIProgressBar;
class UIWidget;
}  // namespace engine

class MainPlayerInfo : public engine::Component {
  public:
    // From this level on the bar is full and shows "MAX".
    static constexpr int32_t kMaxLevel = 13;
    // The card's atlas, which also holds the league frames of player pictures.
    static constexpr const char* kAtlasName = "PlayerCard";

    engine::Ref<engine::UIWidget> widget;
    engine::Ref<UISpriteMOD> background;
    engine::Ref<UILabelMOD> labPlayerCups;
    engine::Ref<UILabelMOD> labPlayer;
    engine::Ref<UISpriteMOD> flag;
    engine::Ref<UISpriteMOD> fbImage;
    engine::Ref<engine::GameObject> containerLevel;
    engine::Ref<engine::GameObject> expIcon;
    engine::Ref<UILabelMOD> labLevel;
    // The icon of the reward at the start of the next level.
    engine::Ref<UISpriteMOD> levelReward;
    engine::Ref<engine::UIProgressBar> progressLevel;
    // The marker of the next career reward along the bar.
    engine::Ref<engine::UIProgressBar> progressLevelReward;
    engine::Ref<RewardCareerPlayer> rewardCareerPlayer;
    engine::Ref<UILabelMOD> labExp;
    engine::Ref<FXBarFull> fxBarFull;
    // The league frame: back and front.
    engine::Ref<UISpriteMOD> backProfile;
    engine::Ref<UISpriteMOD> overProfile;
    engine::Ref<engine::GameObject> mailNotification;

    // The league frame, the picture, the stats and the mail badge, in this order.
    void Setup();
    void ChangeLeague();
    void ChangeImageFB();
    // Nickname, cups and flag, then the experience.
    void ChangeStats();
    void ChangeCrest() {}
    void ClaimMail();
    // Level, experience bar and the career preview.
    void UpdateExp();
    // The career preview; it moves the profile's career_claim past the steps that start a level (the
    // level-up's own reward) and saves it.
    void SetupRewardItem();

    void OnEnable() override;
    void OnDisable() override;

    // The card with its widgets under parent, 640 x 120.
    static MainPlayerInfo* Create(engine::GameObject* parent);

  private:
    bool listening_ = false;
};
