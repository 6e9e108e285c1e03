// The popup of a rise in the league table, held by the match tab: a five-row window of the table shows the
// player's row at its former place and slides it up to its new place while the rows it overtook move down.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class LeagueRankItem;
class UISpriteMOD;
namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine

class PanelChangeLeaguePositions : public PanelTransitions {
  public:
    static constexpr int32_t kRows = 5;
    // What a widget of the window shows: a table index, the player's own row, or nothing.
    static constexpr int32_t kOwnRow = -2;
    static constexpr int32_t kHidden = -1;

    // The window of a rise from index l to index m in a table of n rows.
    struct RiseWindow {
        int32_t t = 0;  // the widget where the player ends
        int32_t s = 0;  // the widget where the player starts
        int32_t f = 0;  // the first table index of the window
        int32_t u = 0;  // the last table index of the window
        // Per widget, the row it shows before the rise and after it.
        std::array<int32_t, kRows> before{};
        std::array<int32_t, kRows> after{};
    };
    [[nodiscard]] static RiseWindow Window(int32_t m, int32_t l, int32_t n);

    engine::Ref<UISpriteMOD> iconLeague;
    engine::Ref<engine::UIGrid> gridRank;
    engine::Ref<engine::UIScrollView> scrollRank;
    std::vector<engine::Ref<LeagueRankItem>> listRanking;
    engine::Ref<engine::GameObject> fxAura;
    engine::Ref<engine::GameObject> fxCelebration;
    engine::Ref<engine::GameObject> buttonClose;

    // The popup under parent, hidden.
    static PanelChangeLeaguePositions* Build(engine::GameObject* parent, int depth);

    PanelChangeLeaguePositions();

    // Shows the rise from lastPositionID to currentPositionID and consumes it.
    void ShowPosition();
    // Hides the popup; the match tab then offers an offer, or else plays its chest slots.
    void Close();

  private:
    engine::Routine RiseSequence();
};
