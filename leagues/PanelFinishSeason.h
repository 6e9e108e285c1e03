// The end-of-season popup, opened by the match tab's chain once the season has ended: it shows the division
// reached and the season's best cups, flies the cups into the division's chest, and on reclaim opens the
// Season chest, records the season's cups, sets the cups back to the first division's threshold (or keeps
// them when lower) and reports the end to the web service.
//
// A reclaim is remembered on the device in the same write as its profile changes, so a game stopped before
// the service's answer reports the end again at the next visit instead of giving a second chest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class UILabelMOD;
class UISpriteMOD;

class PanelFinishSeason : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/Divisions/PanelFinishSeason";
    // The season whose end was reclaimed: current_season and its end date, as "season|date".
    static constexpr const char* kKeyReclaimed = "SEASON_RECLAIMED";

    // The popup, made on first use under the menu panel.
    [[nodiscard]] static PanelFinishSeason* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<UILabelMOD> labInfoFinish;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UILabelMOD> labBestPosition;
    engine::Ref<UILabelMOD> labCups;
    engine::Ref<UILabelMOD> labDivisionChest;
    engine::Ref<UILabelMOD> labReclaim;
    // One icon per group of three divisions.
    std::vector<engine::Ref<UISpriteMOD>> iconSeason;
    engine::Ref<engine::UIPanel> containerCups;
    // Where the cups of the season fly to.
    engine::Ref<engine::GameObject> containerChest;
    engine::Ref<engine::GameObject> cupIcon;
    engine::Ref<engine::GameObject> buttonReclaim;
    engine::Ref<engine::GameObject> fxCelebration;
    engine::Ref<engine::GameObject> fxChest;
    engine::Ref<engine::GameObject> fxChestGlow;

    PanelFinishSeason();

    // Shows the division reached and plays the show; a season already reclaimed on this device is only
    // reported again and the chain goes on.
    void ShowFinish();
    // The reclaim button.
    void Reclaim();
    // The chest show has finished: the match tab's chain goes on.
    void FinishOpenChest();
    void UpdateCups(int32_t val);

    [[nodiscard]] int32_t idDivision() const { return idDivision_; }
    [[nodiscard]] int32_t lastCups() const { return lastCups_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine ShowSequence();
    [[nodiscard]] static std::string ReclaimMark();

    int32_t idDivision_ = 0;
    int32_t idIcon_ = 0;
    int32_t lastCups_ = 0;
    bool subscribed_ = false;
};
