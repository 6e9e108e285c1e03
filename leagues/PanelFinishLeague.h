// The end-of-league popup, opened by the match tab's chain once the player's league has finished: it shows
// the result (promoted, relegated, reward only, nothing), grants the reward of the final place, reports the
// place to the web service and plays the result sequence.
//
// A grant is remembered on the device in the same write as the granted profile fields, so a game stopped
// before the service's answer reports the place again at the next visit without granting a second time.
#pragma once

#include <cstdint>

#include "core/LeaguePositions.h"
#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "leagues/LeaguesManager.h"

class LeagueRankItem;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIGrid;
}

class PanelFinishLeague : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelFinishLeague";
    // The league group whose reward was granted (current_league_game in decimal).
    static constexpr const char* kKeyGranted = "LEAGUE_FINISH_GRANTED";

    // The popup, made on first use under the menu panel.
    [[nodiscard]] static PanelFinishLeague* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<UISpriteMOD> iconLeague;
    engine::Ref<UILabelMOD> labLeague;
    engine::Ref<UISpriteMOD> buttonOk;
    engine::Ref<UILabelMOD> labButtonOk;
    engine::Ref<UILabelMOD> labResult;
    engine::Ref<UILabelMOD> labResultInfo;
    engine::Ref<UILabelMOD> labReclaim;
    engine::Ref<engine::GameObject> fxCelebration;
    engine::Ref<engine::GameObject> fxLose;
    engine::Ref<LeagueRankItem> itemRank;
    engine::Ref<engine::UIPanel> containerReward;
    engine::Ref<engine::UIGrid> gridReward;
    engine::Ref<engine::GameObject> containerRewardCards;
    engine::Ref<UISpriteMOD> sprCard;
    engine::Ref<UILabelMOD> labAmountCards;
    engine::Ref<engine::GameObject> containerRewardCoins;
    engine::Ref<UILabelMOD> labAmountCoins;
    engine::Ref<engine::GameObject> containerRewardGems;
    engine::Ref<UILabelMOD> labAmountGems;

    Structs::FinishLeague finishLeagueType = Structs::FinishLeague::Nothing;

    PanelFinishLeague();

    // Shows the end of the player's league with its result kind, grants the place's reward (once per league
    // group on this device) and reports the final place.
    void ShowFinish(Structs::FinishLeague kind);
    // The OK / claim button: the rewards fly in and the match tab's chain goes on.
    void Close();

    [[nodiscard]] const LeaguesManager::RewardLeague& reward() const { return reward_; }
    [[nodiscard]] int32_t idCardReward() const { return idCardReward_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine ResultSequence();
    // Lays the shown rewards out in a row centred on the popup.
    void CentreRewards();

    LeaguesManager::RewardLeague reward_;
    int32_t currentLeague_ = 0;
    LeaguePosition currentLeaguePosition_;
    int32_t idCardReward_ = 0;
};
