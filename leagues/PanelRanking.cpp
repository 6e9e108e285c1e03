/*
 * Builds the ranking screen once with its rows already made, then only fills, shows and hides
 * them. The tab handlers record the choice in rankSelected_ and switch lists and headers to match.
 * A cup tab loads its list on first opening, through a coroutine guarded by a loaded and a loading
 * flag, while the league tab is filled straight from the player's league data. Build must run
 * before the other methods have widgets to work on, and Setup then puts the screen into its
 * starting state. The league clock is driven separately, by the update event.
 */
#include "leagues/PanelRanking.h"

#include <algorithm>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "leagues/LeagueItem.h"
#include "leagues/LeagueRankItem.h"
#include "leagues/LeagueWidgets.h"
#include "leagues/LeaguesManager.h"
#include "leagues/RankItem.h"
#include "ui/MenuWidgets.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;
using namespace league_ui;

engine::Ref<PanelRanking> current;
// The bool exists so that its initialiser registers the callback. A process reset then drops both
// the screen pointer and the menu's hooks, so nothing from the earlier run is called afterwards.
const bool kReset = engine::OnProcessReset([] {
    current = nullptr;
    PanelRanking::hooks = {};
});

// The lists are centred on kListY, so they span y from 290 down to -330, just under the 90-high
// league icon of the header, whose lower edge is at 295.
constexpr float kListWidth = 660.0f;
constexpr float kListHeight = 620.0f;
constexpr float kListY = -20.0f;
constexpr int kDepth = 20;

// Gives null for an empty reference, so a label can be handed on as an object without a check at
// each call.
template <class T>
GameObject* Go(const engine::Ref<T>& widget) {
    T* w = widget.get();
    return w ? w->gameObject() : nullptr;
}

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

const LeaguesManager* Leagues() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->leaguesManager.get() : nullptr;
}

// A clipped list that scrolls vertically, with a grid of rows from its top and an area that takes drags.
engine::UIScrollView* ScrollList(GameObject* parent, const std::string& name, int depth, GameObject** grid) {
    // The panel and the scroll view are put on the same object, which PanelOf relies on. The grid
    // is handed back through the pointer, and later code finds it again by its name "Grid".
    engine::UIPanel* panel = W::Panel(parent, name, depth);
    panel->clipping(engine::UIPanel::Clipping::SoftClip);
    panel->baseClipRegion({0.0f, 0.0f, kListWidth, kListHeight});
    panel->clipSoftness({0.0f, 12.0f});
    GameObject* go = panel->gameObject();
    go->SetLocalPosition({0.0f, kListY, 0.0f});
    auto* scroll = go->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    // An invisible area the size of the list lets a drag start where no row lies. Its depth of 0
    // keeps it behind the rows, which are built from depth 4.
    GameObject* area = GameObject::Create("DragArea", go);
    auto* widget = area->AddComponent<engine::UIWidget>();
    widget->SetDimensions(static_cast<int>(kListWidth), static_cast<int>(kListHeight));
    widget->depth(0);
    area->AddComponent<engine::UIBoxCollider>();
    area->AddComponent<UIDragScrollViewMOD>();
    *grid = GameObject::Create("Grid", go);
    (*grid)->SetLocalPosition({0.0f, kListHeight / 2.0f - PanelRanking::kRowStep / 2.0f, 0.0f});
    // The grid's origin lies at 310 - 43 = 267, half a row below the list's top edge, so the first
    // row, centred on the origin, starts exactly at that edge.
    auto* g = (*grid)->AddComponent<engine::UIGrid>();
    g->arrangement = engine::UIGrid::Arrangement::Vertical;
    g->cellWidth = kListWidth;
    g->cellHeight = PanelRanking::kRowStep;
    return scroll;
}

// A row can have a button of its own that catches the touch; without this component a drag begun
// there would not scroll the list.
void DragRow(GameObject* row) {
    if (!row) return;
    row->AddComponent<UIDragScrollViewMOD>();
}

UISpriteMOD* TabButton(GameObject* parent, PanelRanking* screen, const std::string& name, const char* key,
                       float x, void (PanelRanking::*click)()) {
    UISpriteMOD* tab = W::Sprite(parent, name, "Spr_Tab", {x, 0, 0}, 158, 70, kDepth + 2, true, "Leagues");
    W::Label(tab->gameObject(), "Label", {0, 2, 0}, 150, 50, 26, kDepth + 3, key, Style::ButtonGreen);
    W::Button(tab)->onClick.Add(screen, click);
    return tab;
}

void SetScrollActive(const engine::Ref<engine::UIScrollView>& scroll, bool active) {
    if (scroll) scroll->gameObject()->SetActive(active);
}

void SetAlpha(const engine::Ref<engine::UIPanel>& panel, float alpha) {
    if (panel) panel->alpha(alpha);
}

// Works because ScrollList adds the scroll view to the panel's own object; null when the list is
// not there.
engine::UIPanel* PanelOf(const engine::Ref<engine::UIScrollView>& scroll) {
    return scroll ? scroll->gameObject()->GetComponent<engine::UIPanel>() : nullptr;
}

}  // namespace

PanelRanking::PanelRanking() = default;

PanelRanking* PanelRanking::Build(GameObject* page) {
    GameObject* root = GameObject::Create("PanelRanking", page);
    auto* screen = root->AddComponent<PanelRanking>();
    // Must come before the local variable also called current, declared further down, which hides
    // the file's pointer for the rest of this method.
    current = screen;

    GameObject* tabs = GameObject::Create("Tabs", root);
    tabs->SetLocalPosition({0, 440, 0});
    screen->buttonLeague =
        TabButton(tabs, screen, "ButtonLeague", "RankingTabLeague", -240, &PanelRanking::OnTabLeague);
    screen->buttonGlobal =
        TabButton(tabs, screen, "ButtonGlobal", "RankingTabGlobal", -80, &PanelRanking::OnTabGlobal);
    screen->buttonLocale =
        TabButton(tabs, screen, "ButtonLocale", "RankingTabLocal", 80, &PanelRanking::OnTabLocale);
    screen->buttonClubs =
        TabButton(tabs, screen, "ButtonClubs", "RankingTabClubs", 240, &PanelRanking::OnTabClub);

    // The league header: the player's league and its clock, and the way to the list of all leagues.
    GameObject* current = GameObject::Create("ContainerCurrentLeague", root);
    current->SetLocalPosition({0, 340, 0});
    screen->iconLeague =
        W::Sprite(current, "IconLeague", "League00", {-250, 0, 0}, 90, 90, kDepth + 2, false, "Leagues");
    screen->labLeagueName = W::Label(current, "LabLeagueName", {-40, 20, 0}, 300, 44, 34, kDepth + 2);
    screen->labTimeLeague = W::Label(current, "LabTimeLeague", {-40, -24, 0}, 320, 36, 24, kDepth + 2);
    UISpriteMOD* all = W::Sprite(current, "ButtonLeagues", "Spr_ButtonBlue", {225, 0, 0}, 170, 70, kDepth + 2,
                                 true, W::kPanelsAtlas);
    W::Label(all->gameObject(), "Label", {0, 2, 0}, 160, 50, 24, kDepth + 3, "RankingAllLeagues",
             Style::ButtonGreen);
    W::Button(all)->onClick.Add(screen, &PanelRanking::ShowLeagues);
    screen->containerCurrentLeague = current;

    GameObject* back = GameObject::Create("ContainerBackLeague", root);
    back->SetLocalPosition({0, 340, 0});
    W::Label(back, "Title", {-60, 0, 0}, 420, 50, 34, kDepth + 2, "RankingAllLeagues");
    UISpriteMOD* backButton = W::Sprite(back, "ButtonBack", "Spr_ButtonBlue", {225, 0, 0}, 170, 70,
                                        kDepth + 2, true, W::kPanelsAtlas);
    W::Label(backButton->gameObject(), "Label", {0, 2, 0}, 160, 50, 26, kDepth + 3, "ButtonBack",
             Style::ButtonGreen);
    W::Button(backButton)->onClick.Add(screen, &PanelRanking::HideLeagues);
    screen->containerBackLeague = back;
    // The header with the back button shares its place with the current league's header, so the
    // two are shown in turn and this one starts hidden.
    back->SetActive(false);

    GameObject* grid = nullptr;
    screen->scrollRankLeague = ScrollList(root, "ScrollRankLeague", kDepth, &grid);
    screen->centerRankLeagues = grid->AddComponent<UICenterOnChildMOD>();
    // Rows are made once and hidden; RefreshLeagueRank shows as many as it has positions for.
    // Numbering from 100 to 149 keeps the names equally long, so their text order is also their
    // index order.
    for (int i = 0; i < kLeagueRows; ++i) {
        LeagueRankItem* row = LeagueRankItem::Build(grid, "Row" + std::to_string(100 + i), 4);
        DragRow(row->gameObject());
        row->gameObject()->SetActive(false);
        screen->listRankLeague.emplace_back(row);
    }
    screen->scrollLeagues = ScrollList(root, "ScrollLeagues", kDepth + 1, &grid);
    // ScrollList spaces its grid for ranking rows. League items have their own height, so the step
    // is replaced here, before EnsureLeagueItems lays any out.
    grid->GetComponent<engine::UIGrid>()->cellHeight = static_cast<float>(LeagueItem::kHeight);
    screen->centerLeagues = grid->AddComponent<UICenterOnChildMOD>();

    screen->labLeagueUnlock =
        W::Label(root, "LabLeagueUnlock", {0, 120, 0}, 560, 120, 32, kDepth + 3, "RankingLeagueLocked");
    screen->imgLeagueUnlock =
        W::Sprite(root, "ImgLeagueUnlock", "Spr_Lock", {0, 260, 0}, 100, 100, kDepth + 3, false, "Leagues")
            ->gameObject();

    // Each entry points at the screen's members for one cup tab, so a single loop builds all
    // three. Club rows are built without player data, since they stand for clubs and have no
    // player profile to open.
    struct {
        const char* name;
        engine::Ref<engine::UIScrollView>* scroll;
        std::vector<engine::Ref<RankItem>>* rows;
        engine::Ref<engine::UIPanel>* spinner;
        bool withPlayer;
    } cups[] = {
        {"ScrollRankGlobal", &screen->scrollRankGlobal, &screen->listRankGlobal, &screen->loadingGlobal,
         true},
        {"ScrollRankLocal", &screen->scrollRankLocal, &screen->listRankLocal, &screen->loadingLocale, true},
        {"ScrollRankClubs", &screen->scrollRankClubs, &screen->listRankClubs, &screen->loadingClubs, false}};
    // The lists take panel depths 22, 23 and 24, and the spinners all take 28, so a spinner is
    // drawn over whichever list is there.
    int depth = kDepth + 2;
    for (const auto& cup : cups) {
        *cup.scroll = ScrollList(root, cup.name, depth++, &grid);
        for (int i = 0; i < kCupRows; ++i) {
            RankItem* row = RankItem::Build(grid, "Row" + std::to_string(1000 + i), 4, cup.withPlayer);
            DragRow(row->gameObject());
            row->gameObject()->SetActive(false);
            cup.rows->emplace_back(row);
        }
        (*cup.scroll)->gameObject()->SetActive(false);
        engine::UIPanel* spinner = W::Panel(root, std::string(cup.name) + "Loading", kDepth + 8);
        W::Sprite(spinner->gameObject(), "Spinner", "Spinner", {0, 0, 0}, 90, 90, 1, false, "Leagues");
        spinner->gameObject()->SetLocalPosition({0, kListY, 0});
        // A spinner has two switches: LoadCupRanking activates its object while loading, and the
        // tab handlers set its alpha so that only the chosen tab's spinner can be seen. Both start
        // off.
        spinner->alpha(0.0f);
        spinner->gameObject()->SetActive(false);
        *cup.spinner = spinner;
    }
    return screen;
}

PanelRanking* PanelRanking::Current() {
    return current.get();
}

// The check matters when a newer screen has been built already: the old one's destruction must not
// clear the pointer to its successor.
void PanelRanking::OnDestroy() {
    if (current.get() == this) current = nullptr;
}

// Paired with OnDisable, so the clock runs only while the component is enabled and no call is left
// registered for a disabled screen.
void PanelRanking::OnEnable() {
    EventsManager::OnUpdate.Add(this, &PanelRanking::DoUpdate);
}

void PanelRanking::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelRanking::DoUpdate);
}

// With no hook installed the clock does not run. The result is ignored here, because
// CheckLeagueTimeFinish does the follow-up itself.
void PanelRanking::DoUpdate() {
    if (hooks.eventsScreenShown && hooks.eventsScreenShown()) CheckLeagueTimeFinish();
}

// Gathers pointers to one cup tab's members, so the tab code is written once for all three. The
// pointers lead into this screen and are valid only as long as it lives.
PanelRanking::CupTab PanelRanking::Tab(RankSelected tab) {
    switch (tab) {
        case RankSelected::Locale:
            return {tab,          &scrollRankLocal, &listRankLocal, &loadingLocale,
                    &localLoaded, &localLoading,    &idRankMeLocale};
        case RankSelected::Club:
            return {tab,         &scrollRankClubs, &listRankClubs, &loadingClubs,
                    &clubLoaded, &clubLoading,     &idRankMeClub};
        // The league tab has no cup data, so asking for it ends here too and the result then names
        // Global.
        default:
            return {RankSelected::Global, &scrollRankGlobal, &listRankGlobal, &loadingGlobal,
                    &globalLoaded,        &globalLoading,    &idRankMeGlobal};
    }
}

int32_t PanelRanking::idRankMe(RankSelected tab) const {
    switch (tab) {
        case RankSelected::Locale:
            return idRankMeLocale;
        case RankSelected::Club:
            return idRankMeClub;
        default:
            return idRankMeGlobal;
    }
}

// The delay is not used; the screen is set up at once.
void PanelRanking::Show(float /*delay*/) {
    Setup();
}

void PanelRanking::Setup() {
    // Clearing these flags makes the global and country lists load again when their tabs are next
    // opened.
    globalLoaded = globalLoading = false;
    localLoaded = localLoading = false;
    // OnTabLeague returns at once if the league tab is already selected. Setting another tab first
    // forces it to run in full, even when the league tab was the last one open.
    rankSelected_ = RankSelected::Global;
    OnTabLeague();
    HideIconLeaguePosition();
    SetupLeagues();
    // Must follow OnTabLeague and SetupLeagues. Its own call to OnTabLeague returns at once here,
    // as the tab is already selected.
    RefreshLeagueRank();
    // The screen's analytics name, while it is the screen shown (the menu's set-up runs this too).
    if (hooks.eventsScreenShown && hooks.eventsScreenShown())
        PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::commonScreen, "partidas_ranking");
}

// A negative league id, or no player, means the player is in no league: the lock and its text then
// replace the league header, so one of the two is shown and never both.
void PanelRanking::ShowLeagueHeaders() {
    const PlayerManager* player = Player();
    const bool inLeague = player && player->leaguePositions.idLeagues >= 0;
    SetActive(Go(labLeagueUnlock), !inLeague);
    SetActive(imgLeagueUnlock.get(), !inLeague);
    SetActive(containerCurrentLeague.get(), inLeague);
}

void PanelRanking::OnTabLeague() {
    if (rankSelected_ == RankSelected::League) return;
    rankSelected_ = RankSelected::League;
    SetDesign();
    for (RankSelected tab : {RankSelected::Global, RankSelected::Locale, RankSelected::Club}) {
        CupTab t = Tab(tab);
        SetAlpha(*t.spinner, 0.0f);
        SetScrollActive(*t.scroll, false);
    }
    SetScrollActive(scrollRankLeague, true);
    // Both league lists stay active and alpha decides which is seen. ShowLeagues and HideLeagues
    // therefore only swap alphas, and the hidden list can be centred beforehand.
    SetScrollActive(scrollLeagues, true);
    if (engine::UIPanel* table = PanelOf(scrollRankLeague)) table->alpha(1.0f);
    if (engine::UIPanel* all = PanelOf(scrollLeagues)) all->alpha(0.0f);
    ShowLeagueHeaders();
    SetActive(containerBackLeague.get(), false);
    EnsureLeagueItems();
    const int32_t items = static_cast<int32_t>(listLeagues.size());
    const PlayerManager* player = Player();
    if (items >= 3 && centerLeagues && player) {
        // Items run from the highest league down, so league p is at index items - 1 - p. The clamp
        // keeps a neighbour on both sides: with 10 items, league 0 gives 9 and is cut to 8, league
        // 9 gives 0 and is raised to 1. Below 3 items the bounds would cross, hence the check
        // above.
        const int32_t k = std::clamp(items - 1 - player->pLeague(), 1, items - 2);
        if (LeagueItem* item = listLeagues[static_cast<size_t>(k)].get())
            centerLeagues->CenterOn(item->gameObject());
    }
}

void PanelRanking::OnTabGlobal() {
    OnTabCup(RankSelected::Global);
}
void PanelRanking::OnTabLocale() {
    OnTabCup(RankSelected::Locale);
}
void PanelRanking::OnTabClub() {
    OnTabCup(RankSelected::Club);
}

// Shared by the three cup tabs. The other lists and all league widgets are hidden first, then the
// chosen list is shown if it is loaded, or its loading is started.
void PanelRanking::OnTabCup(RankSelected tab) {
    if (rankSelected_ == tab) return;
    rankSelected_ = tab;
    SetDesign();
    for (RankSelected other : {RankSelected::Global, RankSelected::Locale, RankSelected::Club}) {
        CupTab t = Tab(other);
        if (other != tab) SetScrollActive(*t.scroll, false);
        // Full alpha is set even for a loaded tab; nothing shows then, because the spinner's
        // object is inactive outside loading.
        SetAlpha(*t.spinner, other == tab ? 1.0f : 0.0f);
    }
    if (engine::UIPanel* table = PanelOf(scrollRankLeague)) table->alpha(0.0f);
    if (engine::UIPanel* all = PanelOf(scrollLeagues)) all->alpha(0.0f);
    SetScrollActive(scrollRankLeague, false);
    SetScrollActive(scrollLeagues, false);
    SetActive(containerCurrentLeague.get(), false);
    SetActive(containerBackLeague.get(), false);
    SetActive(Go(labLeagueUnlock), false);
    SetActive(imgLeagueUnlock.get(), false);
    CupTab t = Tab(tab);
    // A tab reopened while its list is still loading matches neither branch: the spinner is
    // visible again, and the running coroutine shows the list when it is done. This prevents a
    // second load of the same list.
    if (*t.loaded) {
        SetScrollActive(*t.scroll, true);
    } else if (!*t.loading) {
        *t.loading = true;
        StartRoutine(LoadCupRanking(tab));
    }
}

// Row m is the target when it has at least four rows before it and three after it. Near the end it
// is held at n - 4, and near the top nothing scrolls. With n = 100, m = 50 gives 50, m = 98 gives
// 96 and m = 2 gives -1. Lists under four rows never scroll.
int32_t PanelRanking::ScrollTarget(int32_t m, int32_t n) {
    if (m >= 4 && m <= n - 4) return m;
    if (n >= 4 && m > n - 4) return n - 4;
    return -1;
}

engine::Routine PanelRanking::LoadCupRanking(RankSelected tab) {
    CupTab t = Tab(tab);
    SetScrollActive(*t.scroll, false);
    if (engine::UIPanel* spinner = t.spinner->get()) spinner->gameObject()->SetActive(true);
    // The spinner is switched on a frame before the ranking is requested.
    co_await engine::NextFrame();
    RankingManager* ranking = RankingManager::Instance();
    if (!ranking) {
        engine::Log::Warning("PanelRanking: there is no ranking manager");
        *t.loading = false;
        co_return;
    }
    ranking->LoadRankingInfo(rankSelected_);
    // Asked once a frame until the ranking manager marks this tab's list as loaded. It tests the
    // tab the coroutine was started for, since the selected tab can change during the wait.
    auto loaded = [ranking, tab] {
        switch (tab) {
            case RankSelected::Locale:
                return ranking->IsRankingLocalLoaded;
            case RankSelected::Club:
                return ranking->IsRankingClubsLoaded;
            default:
                return ranking->IsRankingGlobalLoaded;
        }
    };
    while (!loaded()) co_await engine::NextFrame();

    const std::vector<PlayerBasicInfo>& rows = tab == RankSelected::Locale ? ranking->rankLocale
                                               : tab == RankSelected::Club ? ranking->rankClubs
                                                                           : ranking->rankGlobal;
    const PlayerManager* player = Player();
    // Club rows carry the club's id in idPlayer, so the player's club is compared there and the
    // player's own id in the other rankings.
    int32_t ownId = 0;
    if (player) ownId = tab == RankSelected::Club ? player->current_club : player->idplayers;
    // The loop runs over the widgets, not the data: entries beyond the 100 rows are left out, and
    // rows without an entry are hidden.
    for (size_t i = 0; i < t.rows->size(); ++i) {
        RankItem* row = (*t.rows)[i].get();
        if (!row) continue;
        if (i < rows.size()) {
            row->gameObject()->SetActive(true);
            row->Setup(rows[i], ownId);
            if (rows[i].idPlayer == ownId) *t.idRankMe = static_cast<int32_t>(i);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    // The grid is laid out after rows were shown or hidden; the scroll target below is computed
    // from the places this gives them.
    if (engine::UIScrollView* scroll = t.scroll->get()) {
        if (GameObject* grid = scroll->gameObject()->FindChild("Grid")) {
            if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
        }
    }
    *t.loaded = true;
    *t.loading = false;
    // The player may have moved to another tab during the load. The list then stays hidden, and
    // OnTabCup shows it on the next visit because its loaded flag is set.
    if (rankSelected_ == tab && *t.scroll) {
        SetScrollActive(*t.scroll, true);
        (*t.scroll)->ResetPosition();
    }
    co_await engine::WaitForSeconds(0.1f);
    if (engine::UIPanel* spinner = t.spinner->get()) spinner->gameObject()->SetActive(false);

    // Only rows that have both data and a widget count. ScrollTarget returns at most n - 4, so its
    // result is a valid row index whenever it is not negative.
    const int32_t n = static_cast<int32_t>(std::min(rows.size(), t.rows->size()));
    const int32_t target = ScrollTarget(*t.idRankMe, n);
    engine::UIScrollView* scroll = t.scroll->get();
    engine::UIPanel* panel = PanelOf(*t.scroll);
    if (target >= 0 && scroll && panel && (*t.rows)[static_cast<size_t>(target)]) {
        GameObject* row = (*t.rows)[static_cast<size_t>(target)]->gameObject();
        // The row's y in the list's own space: its grid's offset plus its place in the grid.
        const float y = row->parent()->localPosition().y + row->localPosition().y;
        // The panel moves opposite to the row's offset. For row 10 the grid's 267 and the row's
        // -860 give y = -593, so the panel springs to 593.
        engine::SpringPanel::Begin(panel->gameObject(), {0.0f, panel->baseClipRegion().y - y, 0.0f}, 8.0f);
    }
}

// Returns at once while the item count matches the league count, so callers can run it freely.
// Otherwise it replaces all items, and without a leagues manager the count is 0 and the list is
// emptied. It only builds; SetupLeagues gives the items their leagues.
void PanelRanking::EnsureLeagueItems() {
    const LeaguesManager* leagues = Leagues();
    const size_t count = leagues ? leagues->leagues.size() : 0;
    if (listLeagues.size() == count || !scrollLeagues) return;
    GameObject* grid = scrollLeagues->gameObject()->FindChild("Grid");
    if (!grid) return;
    for (auto& item : listLeagues) {
        if (item) GameObject::Destroy(item->gameObject());
    }
    listLeagues.clear();
    for (size_t i = 0; i < count; ++i) {
        LeagueItem* item = LeagueItem::Build(grid, "League" + std::to_string(100 + i), 4);
        DragRow(item->gameObject());
        listLeagues.emplace_back(item);
    }
    if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
}

void PanelRanking::SetupLeagues() {
    const PlayerManager* player = Player();
    const bool inLeague = player && player->leaguePositions.idLeagues >= 0;
    const int32_t league = player ? player->pLeague() : 0;
    if (!inLeague) {
        if (iconLeague) iconLeague->spriteName("League00");
        if (labLeagueName) labLeagueName->text(Text("LeagueName00"));
        if (labTimeLeague) labTimeLeague->text("");
    } else {
        if (iconLeague) iconLeague->spriteName("League" + CorvathUtils::TwoDigits(league));
        if (labLeagueName) labLeagueName->text(Text("LeagueName" + CorvathUtils::TwoDigits(league)));
    }
    EnsureLeagueItems();
    const int32_t count = static_cast<int32_t>(listLeagues.size());
    for (int32_t i = 0; i < count; ++i) {
        // The list runs from the highest league down: with 12 items, the first gets league 11 and
        // the last gets league 0.
        if (LeagueItem* item = listLeagues[static_cast<size_t>(i)].get()) item->Setup(count - 1 - i);
    }
}

void PanelRanking::RefreshLeagueRank() {
    // Brings the league tab forward first, so a refresh that arrives while a cup tab is open
    // switches the screen to the league table.
    OnTabLeague();
    ShowLeagueHeaders();
    const PlayerManager* player = Player();
    const std::vector<LeaguePosition> rows =
        player ? player->leaguePositions.listPositions : std::vector<LeaguePosition>{};
    const int32_t own = player ? player->idplayers : 0;
    const int32_t n = static_cast<int32_t>(rows.size());
    GameObject* centre = nullptr;
    for (size_t i = 0; i < listRankLeague.size(); ++i) {
        LeagueRankItem* row = listRankLeague[i].get();
        if (!row) continue;
        if (i >= rows.size()) {
            row->gameObject()->SetActive(false);
            continue;
        }
        row->gameObject()->SetActive(true);
        row->Setup(rows[i]);
        // Keeps two rows on either side of the centred one: with 50 rows, own index 0 centres row
        // 2 and index 49 centres row 47. The clamp needs 2 <= n - 3, so tables under five rows are
        // not centred.
        if (rows[i].idplayers == own && n >= 5) {
            const size_t c = static_cast<size_t>(std::clamp(static_cast<int32_t>(i), 2, n - 3));
            if (listRankLeague[c]) centre = listRankLeague[c]->gameObject();
        }
    }
    if (scrollRankLeague) {
        if (GameObject* grid = scrollRankLeague->gameObject()->FindChild("Grid")) {
            if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
        }
    }
    // Centring waits until the grid is laid out, because only then do the rows have their final
    // places.
    if (centre && centerRankLeagues) centerRankLeagues->CenterOn(centre);
}

void PanelRanking::ShowLeagues() {
    if (engine::UIPanel* table = PanelOf(scrollRankLeague)) table->alpha(0.0f);
    if (engine::UIPanel* all = PanelOf(scrollLeagues)) all->alpha(1.0f);
    SetActive(containerCurrentLeague.get(), false);
    SetActive(containerBackLeague.get(), true);
}

// Goes through ShowLeagueHeaders instead of simply showing the league header, so a player without
// a league gets the lock back.
void PanelRanking::HideLeagues() {
    if (engine::UIPanel* table = PanelOf(scrollRankLeague)) table->alpha(1.0f);
    if (engine::UIPanel* all = PanelOf(scrollLeagues)) all->alpha(0.0f);
    ShowLeagueHeaders();
    SetActive(containerBackLeague.get(), false);
}

void PanelRanking::SetDesign() {
    const std::pair<UISpriteMOD*, RankSelected> tabs[] = {{buttonLeague.get(), RankSelected::League},
                                                          {buttonGlobal.get(), RankSelected::Global},
                                                          {buttonLocale.get(), RankSelected::Locale},
                                                          {buttonClubs.get(), RankSelected::Club}};
    for (const auto& [button, tab] : tabs) {
        // White leaves the sprite's own colours as they are; gray dims the tabs that are not
        // selected.
        if (button) button->color(tab == rankSelected_ ? engine::Color::white() : engine::Color::gray());
    }
}

void PanelRanking::HideIconLeaguePosition() {
    if (hooks.hideLeaguePositionIcon) hooks.hideLeaguePositionIcon();
}

// Before the start it counts down to the start, and after that to the finish. It returns false in
// both cases, and also when there is no player, league or finish time.
bool PanelRanking::CheckLeagueTimeFinish() {
    PlayerManager* player = Player();
    if (!player || player->leaguePositions.idLeagues < 0) return false;
    const LeaguePositions& table = player->leaguePositions;
    // Time comes from PlayerManager, the same source for both countdowns, and is cut to whole
    // milliseconds before it is compared with the table's times.
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(PlayerManager::ServerNow());
    if (table.startDateTime && *table.startDateTime > now) {
        if (labTimeLeague)
            labTimeLeague->text(Text("LeagueStart") + " " +
                                CorvathUtils::FormatTime(*table.startDateTime - now));
        return false;
    }
    if (!table.finishDateTime) return false;
    const CorvathUtils::TimeSpan left = *table.finishDateTime - now;
    // Exactly zero already counts as finished. The wait overlay goes up before the league request
    // is made, and the match button is selected last.
    if (left.count() <= 0) {
        if (labTimeLeague) labTimeLeague->text(Text("LeagueFinished"));
        if (PlayerManager::hooks.showWaitOverlay) PlayerManager::hooks.showWaitOverlay();
        player->GetOnlyLeagues(true);
        if (hooks.selectMatchButton) hooks.selectMatchButton();
        return true;
    }
    if (labTimeLeague) labTimeLeague->text(Text("LeagueEnd") + " " + CorvathUtils::FormatTime(left));
    return false;
}
