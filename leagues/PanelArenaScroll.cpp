/*
 * Shows the ladder of stadiums and divisions, with the season's countdown above it. Instance
 * creates the screen from a template built in code, Setup makes and fills the rows, and Show
 * refreshes them and scrolls to the player's place. While the screen is enabled, an update event
 * drives the countdown and a routine turns the clock hand. Setup has to run before Show for there
 * to be rows to refresh or scroll to. The closed_ flag keeps the countdown from acting once
 * closing has begun.
 */
#include "leagues/PanelArenaScroll.h"

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/PlayerManager.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "leagues/ArenaNames.h"
#include "leagues/DivisionItem.h"
#include "leagues/PanelInfoArena.h"
#include "leagues/StadiumIcon.h"
#include "leagues/StadiumItem.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMatch.h"
#include "rewards/PanelInfoChest.h"
#include "ui/AndroidBack.h"
#include "ui/MenuWidgets.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

engine::Ref<PanelArenaScroll> instance;
// Clears the pointer on a process reset, so that the next Instance call does not find a screen
// from before it.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;

constexpr int kDepth = 50;
constexpr float kListHeight = 960.0f;
constexpr float kListY = -110.0f;
constexpr float kGap = 20.0f;

}  // namespace

PanelArenaScroll::PanelArenaScroll() {
    type = TypeTransitions::Fade;
    FadeTime = 0.2f;
}

PanelArenaScroll* PanelArenaScroll::Instance() {
    if (instance) return instance.get();
    // The template is registered once, just before its first use; later calls find it under the
    // same path.
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelArenaScroll::isValid() {
    return static_cast<bool>(instance);
}

// The whole screen: the header with the title and the close button, the season box (best cups, the clock
// and the countdown), the clipped ladder, and the two popups above it.
void PanelArenaScroll::BuildTemplate(engine::GameObject& root) {
    using Type = UIBasicSpriteMOD::Type;
    auto* screen = root.AddComponent<PanelArenaScroll>();
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(kDepth);
    screen->panel = uiPanel;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(StadiumIcon::kAtlas);
    UISpriteMOD* back = ui_build::Sprite(&root, "Back", atlas, "ArenaBack", 720, 1280, 0, {}, Type::Simple);
    // The empty handler gives the background a tap action of its own that does nothing.
    ui_build::Tap(back->gameObject(), [] {});
    ui_build::Sprite(&root, "Header", atlas, "ArenaHeader", 700, 110, 1, {0.0f, 575.0f, 0.0f});
    W::Label(&root, "LabTitle", {0.0f, 575.0f, 0.0f}, 500, 60, 46, 3, "MainMenuStadium", Style::Header1);
    engine::Ref<PanelArenaScroll> self(screen);
    UISpriteMOD* close = W::Sprite(&root, "ButtonClose", "Spr_ButtonClose", {300.0f, 575.0f, 0.0f}, 76, 76, 8,
                                   false, W::kPanelsAtlas);
    W::Button(close, "Close")->onClick.Add(screen, &PanelArenaScroll::OnClose);

    engine::GameObject* season = engine::GameObject::Create("ContainerInfoSeason", &root);
    season->SetLocalPosition({0.0f, 450.0f, 0.0f});
    ui_build::Sprite(season, "Back", atlas, "ArenaHeader", 680, 110, 1);
    W::Label(season, "LabBestTitle", {-200.0f, 22.0f, 0.0f}, 260, 36, 24, 3, "ArenaBestScore",
             Style::BodyText);
    ui_build::Sprite(season, "IconCups", atlas, "CupIcon", 36, 36, 3, {-260.0f, -20.0f, 0.0f}, Type::Simple);
    screen->labBestScore = ui_build::Label(season, "LabBestScore", 160, 44, 34, 3, {-180.0f, -20.0f, 0.0f});
    UISpriteMOD* clock =
        ui_build::Sprite(season, "Clock", atlas, "ClockBack", 64, 64, 3, {60.0f, 0.0f, 0.0f}, Type::Simple);
    // The hand sprite hangs 10 units above an empty pivot at the clock's centre. Turning the pivot
    // swings the hand round the centre, where turning the sprite itself would spin it in place.
    engine::GameObject* hand = engine::GameObject::Create("ClockTime", clock->gameObject());
    ui_build::Sprite(hand, "Hand", atlas, "ClockHand", 6, 24, 4, {0.0f, 10.0f, 0.0f}, Type::Simple);
    screen->clockTime = hand;
    W::Label(season, "LabResetTitle", {200.0f, 22.0f, 0.0f}, 240, 36, 24, 3, "ArenaSeasonEnds",
             Style::BodyText);
    screen->labReset = ui_build::Label(season, "LabReset", 240, 44, 32, 3, {200.0f, -20.0f, 0.0f},
                                       engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    screen->containerInfoSeason = season;

    // The list has its own panel one depth above the screen, and the popups start at + 3 and + 5
    // to stay in front of it. The clip is 960 high around y = -110, so it ends at 370, below the
    // season box, whose lower edge is at 450 - 55 = 395.
    engine::UIPanel* clip = W::Panel(&root, "ScrollView", kDepth + 1);
    clip->clipping(engine::UIPanel::Clipping::SoftClip);
    clip->baseClipRegion({0.0f, 0.0f, 700.0f, kListHeight});
    clip->clipSoftness({0.0f, 16.0f});
    clip->gameObject()->SetLocalPosition({0.0f, kListY, 0.0f});
    auto* scroll = clip->gameObject()->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    screen->scrollView = scroll;

    screen->panelInfoArena = PanelInfoArena::Build(&root, kDepth + 3);
    screen->panelInfoChest = PanelInfoChest::Build(&root, kDepth + 5);
    root.SetActive(false);
}

void PanelArenaScroll::Awake() {
    // The first screen keeps the slot; a second one does not displace it, and OnDestroy clears the
    // slot only for the screen that holds it.
    if (!instance) instance = this;
}

void PanelArenaScroll::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelArenaScroll::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled screen gets no countdown updates.
    EventsManager::OnUpdate.Add(this, &PanelArenaScroll::UpdateSeason);
}

void PanelArenaScroll::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelArenaScroll::UpdateSeason);
}

// Stadium 0 at the bottom, each row above the one before, the divisions above the last stadium.
void PanelArenaScroll::MakeRows() {
    engine::UIScrollView* scroll = scrollView.get();
    // The rows are made once, however often Setup runs. If neither list got a row, for instance
    // because the game data was not there yet, the next Setup tries again.
    if (!scroll || !listStadiums.empty() || !listDivisions.empty()) return;
    engine::GameObject* content = scroll->gameObject();
    const GameInfoManager* data = GameInfoManager::Instance();
    const size_t stadiums = data ? data->listStadiums.size() : 0;
    float y = 0.0f;
    float lastHalf = 0.0f;
    // Puts a row's centre above the previous one by half of each height plus the gap. Heights of
    // 100 and 60 give y = 0 and then 50 + 20 + 30 = 100. It must run before the row is appended,
    // because empty lists are how it recognises the first row, which stays at 0.
    auto place = [&](engine::GameObject* row, float height) {
        if (!listStadiums.empty() || !listDivisions.empty()) y += lastHalf + kGap + height / 2.0f;
        row->SetLocalPosition({0.0f, y, 0.0f});
        lastHalf = height / 2.0f;
    };
    for (size_t i = 0; i < stadiums; ++i) {
        StadiumItem* row = StadiumItem::Create(content, true);
        // All stadium rows share the screen's one arena popup.
        row->infoArena = panelInfoArena;
        place(row->gameObject(), kStadiumStep - kGap);
        listStadiums.emplace_back(row);
    }
    const int32_t divisions = arena::DivisionCount();
    for (int32_t j = 0; j < divisions; ++j) {
        DivisionItem* row = DivisionItem::Create(content);
        place(row->gameObject(), kDivisionStep - kGap);
        listDivisions.emplace_back(row);
    }
}

// A row's index is its stadium or division number, so the order in which MakeRows appends them
// must match the numbering in the game data.
void PanelArenaScroll::Setup() {
    MakeRows();
    for (size_t i = 0; i < listStadiums.size(); ++i) {
        if (listStadiums[i]) listStadiums[i]->Setup(static_cast<int32_t>(i), true);
    }
    for (size_t j = 0; j < listDivisions.size(); ++j) {
        if (listDivisions[j]) listDivisions[j]->Setup(static_cast<int32_t>(j));
    }
    isSetted = true;
}

// The player's row: a negative division means the stadium decides. Division -1 with stadium 4
// gives listStadiums[4], and division 2 gives listDivisions[2] whatever the stadium. Null without
// a player or when the row does not exist, in which case Show leaves the scroll position alone.
engine::GameObject* PanelArenaScroll::ScrollTarget() const {
    const PlayerManager* player = arena::Player();
    if (!player) return nullptr;
    const int32_t division = player->pDivision();
    const int32_t id = division < 0 ? player->pStadium() : division;
    if (id < 0) return nullptr;
    const auto at = static_cast<size_t>(id);
    if (division < 0)
        return at < listStadiums.size() && listStadiums[at] ? listStadiums[at]->gameObject() : nullptr;
    return at < listDivisions.size() && listDivisions[at] ? listDivisions[at]->gameObject() : nullptr;
}

void PanelArenaScroll::Show(float delay) {
    PanelTransitions::Show(delay);
    // Undoes the flag of the last OnClose; without this the countdown would stay still after
    // reopening.
    closed_ = false;
    for (const engine::Ref<StadiumItem>& row : listStadiums) {
        if (row) row->SetDesign();
    }
    for (const engine::Ref<DivisionItem>& row : listDivisions) {
        if (row) row->SetDesign();
    }
    const PlayerManager* player = arena::Player();
    const int32_t best = player ? player->max_cups_season : 0;
    if (labBestScore) labBestScore->text(std::to_string(best));
    int32_t firstDivision = 0;
    // DivisionCups comes first because it fills firstDivision, and the comparison counts only if
    // it succeeds. With a first threshold of 3000, a season best of 2999 hides the box and 3000
    // shows it.
    const bool inSeasons = arena::DivisionCups(0, firstDivision) && best >= firstDivision;
    if (containerInfoSeason) containerInfoSeason->SetActive(inSeasons);
    // Stops the routine of an earlier Show; two running together would both turn the same hand.
    if (clock_) StopRoutine(clock_);
    clock_ = StartRoutine(ClockRoutine());
    // The list moves opposite to the row's offset: a row at y = 900 gives a target of -900, which
    // slides the ladder down until that row comes into view.
    if (engine::GameObject* target = ScrollTarget(); target && scrollView) {
        engine::SpringPanel::Begin(scrollView->gameObject(), target->localPosition() * -1.0f,
                                   kScrollStrength);
    }
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &PanelArenaScroll::OnClose);
}

void PanelArenaScroll::OnClose() {
    // Set before Hide because UpdateSeason tests it beside isShowing, so no further update acts on
    // a screen that is closing.
    closed_ = true;
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelArenaScroll::OnClose);
    Hide();
}

// The season's countdown; at its end the screen closes and the match tab opens the end of the season.
void PanelArenaScroll::UpdateSeason() {
    if (!isShowing || closed_) return;
    const PlayerManager* player = arena::Player();
    int32_t firstDivision = 0;
    // The same threshold test that decides in Show whether the season box is visible, with the
    // added condition that a season is running for the player.
    if (!player || player->pSeason() < 0 || !arena::DivisionCups(0, firstDivision) ||
        player->max_cups_season < firstDivision)
        return;
    // Measured against the server's time, not the device's clock.
    const auto left = std::chrono::duration_cast<CorvathUtils::TimeSpan>(player->seasonFinishDate -
                                                                         PlayerManager::ServerNow());
    if (left <= CorvathUtils::TimeSpan::zero()) {
        // Closing first sets closed_, so the updates that follow return early and the end of the
        // season is requested once per showing.
        OnClose();
        if (PanelMatch* tab = PanelMatch::Instance()) tab->CheckFinishSeason();
        return;
    }
    if (labReset) labReset->text(CorvathUtils::FormatTime(left));
}

engine::Routine PanelArenaScroll::ClockRoutine() {
    if (!gameObject()->activeInHierarchy()) co_return;
    while (true) {
        if (engine::GameObject* hand = clockTime.get()) {
            // Each turn starts from the hand's present rotation. The turn takes 0.2 s and the wait
            // is 1 s, so it has settled before the next read; a turn longer than the wait would
            // start the next step from a half-turned hand.
            engine::DOLocalRotate(hand, hand->localRotation() + kClockStep, 0.2f)
                .SetEase(engine::Ease::OutBack);
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}
