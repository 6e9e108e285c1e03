// The arena ladder screen opened from the match tab's stadium button: every stadium, then every season
// division, as a vertical ladder scrolled to the player's row, with the season's best cups and a countdown
// to the season's end while a season runs. It has its own chest info popup and the stadiums' info popup.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DivisionItem;
class PanelInfoArena;
class PanelInfoChest;
class StadiumItem;
class UILabelMOD;
namespace engine {
class UIScrollView;
}

class PanelArenaScroll : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelArenaScroll";
    // The spring that scrolls to the player's row.
    static constexpr float kScrollStrength = 6.0f;
    // Rows' heights and the gap between them.
    static constexpr float kStadiumStep = 320.0f;
    static constexpr float kDivisionStep = 170.0f;
    // The clock hand turns by this much every second.
    static constexpr float kClockStep = -45.0f;

    // The screen, made on first use under the menu panel; null without a menu.
    [[nodiscard]] static PanelArenaScroll* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<PanelInfoChest> panelInfoChest;
    engine::Ref<PanelInfoArena> panelInfoArena;
    engine::Ref<engine::UIScrollView> scrollView;
    std::vector<engine::Ref<StadiumItem>> listStadiums;
    std::vector<engine::Ref<DivisionItem>> listDivisions;
    engine::Ref<engine::GameObject> containerInfoSeason;
    engine::Ref<UILabelMOD> labBestScore;
    engine::Ref<UILabelMOD> labReset;
    engine::Ref<engine::GameObject> clockTime;
    bool isSetted = false;

    PanelArenaScroll();

    // Makes one row per stadium of the game data and one per division of the season table, and sets
    // every row up once.
    void Setup();
    using PanelTransitions::Show;
    void Show(float delay) override;
    void OnClose();

    // The row the screen scrolls to: the player's stadium without a division, else the division's.
    [[nodiscard]] engine::GameObject* ScrollTarget() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void UpdateSeason();
    engine::Routine ClockRoutine();
    void MakeRows();

    engine::RoutineHandle clock_;
    // Closed and fading out: the countdown is over for this show.
    bool closed_ = false;
};
