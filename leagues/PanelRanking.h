// The ranking screen inside the events tab, with four tabs: the player's league (its table, the list of all
// leagues and the league clock) and the cup rankings of the web service (global, the player's country,
// clubs). It runs the league clock every frame while the events screen is shown, and starts the league
// refresh when the league's time has run out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "leagues/RankingManager.h"

class LeagueItem;
class LeagueRankItem;
class RankItem;
class UILabelMOD;
class UISpriteMOD;
class UICenterOnChildMOD;
namespace engine {
class UIPanel;
class UIScrollView;
}  // namespace engine

class PanelRanking : public engine::Component {
  public:
    using RankSelected = RankingManager::RankSelected;
    // Row widgets of a league table and of each cup ranking.
    static constexpr int kLeagueRows = 50;
    static constexpr int kCupRows = 100;
    static constexpr float kRowStep = 86.0f;

    // What the screen needs of the menu around it; the menu installs these.
    struct Hooks {
        // True while the events screen is the menu's current main screen.
        std::function<bool()> eventsScreenShown;
        // Selects the match button of the bottom bar.
        std::function<void()> selectMatchButton;
        // The match tab's league arrow to none.
        std::function<void()> hideLeaguePositionIcon;
    };
    static inline Hooks hooks;

    engine::Ref<UISpriteMOD> buttonLeague, buttonGlobal, buttonLocale, buttonClubs;
    // The league tab.
    engine::Ref<engine::UIScrollView> scrollRankLeague;
    engine::Ref<UICenterOnChildMOD> centerRankLeagues;
    std::vector<engine::Ref<LeagueRankItem>> listRankLeague;
    engine::Ref<engine::UIScrollView> scrollLeagues;
    engine::Ref<UICenterOnChildMOD> centerLeagues;
    std::vector<engine::Ref<LeagueItem>> listLeagues;
    engine::Ref<UISpriteMOD> iconLeague;
    engine::Ref<UILabelMOD> labLeagueName;
    engine::Ref<UILabelMOD> labTimeLeague;
    engine::Ref<UILabelMOD> labLeagueUnlock;
    engine::Ref<engine::GameObject> imgLeagueUnlock;
    engine::Ref<engine::GameObject> containerCurrentLeague;
    engine::Ref<engine::GameObject> containerBackLeague;
    // The cup rankings.
    engine::Ref<engine::UIScrollView> scrollRankGlobal, scrollRankLocal, scrollRankClubs;
    std::vector<engine::Ref<RankItem>> listRankGlobal, listRankLocal, listRankClubs;
    engine::Ref<engine::UIPanel> loadingGlobal, loadingLocale, loadingClubs;

    // Builds the screen on the events page.
    static PanelRanking* Build(engine::GameObject* page);
    // The screen last built; null once it is gone.
    [[nodiscard]] static PanelRanking* Current();

    PanelRanking();

    void Setup();
    void Show(float delay);
    void RefreshLeagueRank();
    void OnTabLeague();
    void OnTabGlobal();
    void OnTabLocale();
    void OnTabClub();
    void ShowLeagues();
    void HideLeagues();
    void SetupLeagues();
    void SetDesign();
    void HideIconLeaguePosition();
    // The league clock; true when it has started the league refresh.
    bool CheckLeagueTimeFinish();
    void DoUpdate();

    [[nodiscard]] RankSelected rankSelected() const { return rankSelected_; }
    // Row index of the player (or the player's club) in the last filled list of that tab.
    [[nodiscard]] int32_t idRankMe(RankSelected tab) const;
    // The row widget a list of n rows scrolls to for the own row m; -1 for no scrolling.
    [[nodiscard]] static int32_t ScrollTarget(int32_t m, int32_t n);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct CupTab {
        RankSelected tab;
        engine::Ref<engine::UIScrollView>* scroll;
        std::vector<engine::Ref<RankItem>>* rows;
        engine::Ref<engine::UIPanel>* spinner;
        bool* loaded;
        bool* loading;
        int32_t* idRankMe;
    };
    [[nodiscard]] CupTab Tab(RankSelected tab);
    void OnTabCup(RankSelected tab);
    engine::Routine LoadCupRanking(RankSelected tab);
    void ShowLeagueHeaders();
    void EnsureLeagueItems();

    bool globalLoaded = false, globalLoading = false;
    bool localLoaded = false, localLoading = false;
    bool clubLoaded = false, clubLoading = false;
    RankSelected rankSelected_ = RankSelected::Global;
    int32_t idRankMeGlobal = 0, idRankMeLocale = 0, idRankMeClub = 0;
};
