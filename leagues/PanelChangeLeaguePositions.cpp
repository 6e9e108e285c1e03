/*
 * Plays a rise in the league table as a short animation over five reusable row widgets. Window
 * works out which table row each widget shows, and RiseSequence turns that plan into rows, tweens
 * and effects. The table held by the player already has the new order when the popup opens, so the
 * old order is imitated first and then slid into the new one. ShowPosition starts the sequence,
 * which marks the rise as seen early on and brings up the close button at its end. Close then
 * hands control back to the popup chain.
 */
#include "leagues/PanelChangeLeaguePositions.h"

#include <algorithm>
#include <exception>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/PopupChain.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITable.h"
#include "leagues/LeagueRankItem.h"
#include "leagues/LeagueWidgets.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using namespace league_ui;

// Shared by the grid's cell height and its start offset, and it stands in for the cell height when
// the slide finds no grid.
constexpr float kRowStep = 90.0f;

// Null until both the game manager and its player exist, so callers test the result.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// A failed step is logged and the sequence goes on.
template <class F>
void Step(const char* what, F&& f) {
    // The waits of the sequence stay outside these calls, so a step that throws loses its own
    // effect but not the timing of the steps after it. Only exceptions derived from std::exception
    // are caught.
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PanelChangeLeaguePositions.RiseSequence: ") + what + ": " + e.what());
    }
}

}  // namespace

// Indices are zero-based and refer to the table after the rise. With m=7, l=10, n=20 the player
// ends in widget 2 and the window covers 5 to 9. The former index lies below it, so s is clamped
// from 5 to 4 and the last widget stands in for the player's start.
PanelChangeLeaguePositions::RiseWindow PanelChangeLeaguePositions::Window(int32_t m, int32_t l, int32_t n) {
    RiseWindow w;
    // The player ends at the middle widget unless the window would run past an end of the table.
    // At m=1 the widget is 1 and the window starts at 0; at m=18 of 20 it is 3 and the window
    // covers 15 to 19.
    w.t = m <= 2 ? m : (m < n - 3 ? 2 : m + kRows - n);
    w.s = std::clamp(w.t + l - m, 0, kRows - 1);
    w.f = m - w.t;
    w.u = m + kRows - w.t - 1;
    for (int32_t i = w.f; i <= w.u; ++i) {
        const size_t j = static_cast<size_t>(i - w.f);
        // The second half handles a rise from below the window, where index l has no widget and
        // the last one takes the player's row.
        const bool own = i == l || (i == w.u && w.u < l);
        if (own) {
            w.before[j] = kOwnRow;
        } else if (i < m) {
            w.before[j] = i;
        } else if (i < l) {
            // Rows between the new and the former place were pushed down by one, so the row that
            // used to stand at i is now found at i + 1. In the example above, widgets 2 and 3 show
            // rows 8 and 9.
            w.before[j] = i + 1;
        } else if (i < n) {
            w.before[j] = i;
        } else {
            w.before[j] = kHidden;
        }
        // Entries belong to widgets, not to screen places. A widget keeps its row while it slides,
        // so the player's widget stays the own row after the rise too.
        w.after[j] = own ? kOwnRow : (i >= m && i < l ? i + 1 : w.before[j]);
    }
    return w;
}

PanelChangeLeaguePositions::PanelChangeLeaguePositions() {
    type = TypeTransitions::Fade;
}

PanelChangeLeaguePositions* PanelChangeLeaguePositions::Build(GameObject* parent, int depth) {
    engine::UIPanel* panel = W::Panel(parent, "PanelChangeLeaguePositions", depth);
    GameObject* root = panel->gameObject();
    auto* popup = root->AddComponent<PanelChangeLeaguePositions>();
    popup->panel = panel;
    W::Blocker(root, 0.75f, 0);
    W::Sprite(root, "Background", "Spr_MessageBack", {0, 0, 0}, 680, 760, 1, true, W::kPanelsAtlas);
    W::Label(root, "Title", {0, 325, 0}, 600, 60, 42, 3, "LeagueRiseTitle");
    popup->iconLeague = W::Sprite(root, "IconLeague", "League00", {0, 245, 0}, 80, 80, 3, false, "Leagues");
    popup->fxCelebration = MakeFx(root, "FxCelebration", {0, 245, 0}, 300, 2, 1.5f);
    GameObject* list = GameObject::Create("ScrollRank", root);
    list->SetLocalPosition({0, -40, 0});
    GameObject* gridGo = GameObject::Create("GridRank", list);
    gridGo->SetLocalPosition({0, 2 * kRowStep, 0});
    auto* grid = gridGo->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    grid->cellWidth = static_cast<float>(LeagueRankItem::kWidth);
    grid->cellHeight = kRowStep;
    // Widgets without a row keep their cells, so in a table shorter than five rows the others stay
    // at their places.
    grid->hideInactive = false;
    popup->gridRank = grid;
    for (int32_t i = 0; i < kRows; ++i) {
        popup->listRanking.emplace_back(LeagueRankItem::Build(gridGo, "Row" + std::to_string(i), 4));
    }
    popup->fxAura = MakeFx(list, "FxAura", {0, 0, 0}, 200, 12, 1.0f);
    UISpriteMOD* close =
        W::Sprite(root, "ButtonClose", "Spr_ButtonBlue", {0, -325, 0}, 260, 86, 5, true, W::kPanelsAtlas);
    W::Label(close->gameObject(), "Label", {0, 2, 0}, 240, 60, 36, 6, "ButtonOK",
             TextTypes::TEXT_TYPES::ButtonGreen);
    W::Button(close)->onClick.Add(popup, &PanelChangeLeaguePositions::Close);
    popup->buttonClose = close->gameObject();
    root->SetActive(false);
    return popup;
}

void PanelChangeLeaguePositions::ShowPosition() {
    Show(0.5f);
    // The button stays away while the rise plays; RiseSequence brings it back as its last act.
    SetActive(buttonClose.get(), false);
    if (const PlayerManager* player = Player()) {
        if (iconLeague) iconLeague->spriteName("League" + CorvathUtils::TwoDigits(player->pLeague()));
    }
    StartRoutine(RiseSequence());
}

engine::Routine PanelChangeLeaguePositions::RiseSequence() {
    PlayerManager* player = Player();
    if (!player) co_return;
    LeaguePositions& table = player->leaguePositions;
    const int32_t m = table.currentPositionID;
    const int32_t l = table.lastPositionID;
    // Rows and the own entry are copies, because the sequence is suspended many times and the live
    // table may change meanwhile.
    const std::vector<LeaguePosition> rows = table.listPositions;
    const int32_t n = static_cast<int32_t>(rows.size());
    const LeaguePosition own = table.GetCurrentLeaguePosition();

    co_await engine::NextFrame();
    if (gridRank) gridRank->Reposition();
    co_await engine::NextFrame();
    // m and l were read above, so the rise can be consumed here. An animation cut short after this
    // point does not leave the same rise waiting.
    table.lastPositionID = table.currentPositionID;

    const RiseWindow w = Window(m, l, n);
    auto rowOf = [&](int32_t index) -> const LeaguePosition* {
        if (index == kOwnRow) return &own;
        if (index < 0 || index >= n) return nullptr;
        return &rows[static_cast<size_t>(index)];
    };
    Step("first rows", [&] {
        for (int32_t j = 0; j < kRows && j < static_cast<int32_t>(listRanking.size()); ++j) {
            LeagueRankItem* item = listRanking[static_cast<size_t>(j)].get();
            if (!item) continue;
            const LeaguePosition* row = rowOf(w.before[static_cast<size_t>(j)]);
            item->gameObject()->SetActive(row != nullptr);
            if (!row) continue;
            item->Setup(*row);
            // Setup fills in a row from the new table, so the number is then overridden by the
            // widget's slot to look like the table before the rise. With f=5 the five widgets read
            // 6 to 10.
            item->ForcePosition(w.f + 1 + j);
        }
    });
    if (gridRank) gridRank->Reposition();
    co_await engine::WaitForSeconds(FadeTime);

    LeagueRankItem* mover = w.s < static_cast<int32_t>(listRanking.size())
                                ? listRanking[static_cast<size_t>(w.s)].get()
                                : nullptr;
    // A panel one depth above the popup's lets the player's row pass over the rows it overtakes.
    // It is switched off and on once the panel is in place, and an existing panel is reused when
    // the popup is shown again.
    Step("own layer", [&] {
        if (!mover) return;
        auto* layer = mover->gameObject()->GetComponent<engine::UIPanel>();
        if (!layer) layer = mover->gameObject()->AddComponent<engine::UIPanel>();
        layer->depth((panel ? panel->depth() : 0) + 1);
        mover->gameObject()->SetActive(false);
        mover->gameObject()->SetActive(true);
    });
    co_await engine::WaitForSeconds(0.5f);

    Step("slide", [&] {
        if (!mover) return;
        engine::DOScale(mover->gameObject(), 1.1f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        // The target height is read before the loop below sets that same widget moving. With t=2
        // and s=4, widget 4 goes to the height of widget 2 while widgets 2 and 3 each drop one
        // cell.
        const LeagueRankItem* target = listRanking[static_cast<size_t>(w.t)].get();
        if (target) engine::DOLocalMoveY(mover->gameObject(), target->gameObject()->localPosition().y, 1.0f);
        const float cell = gridRank ? gridRank->cellHeight : kRowStep;
        for (int32_t j = w.t; j < w.s; ++j) {
            if (LeagueRankItem* item = listRanking[static_cast<size_t>(j)].get()) {
                engine::DOLocalMoveY(item->gameObject(), item->gameObject()->localPosition().y - cell, 0.8f);
            }
        }
    });
    // Covers the longest tweens: the move takes one second, and the scaling takes two halves of
    // 0.5. The aura below can therefore use the row's final position.
    co_await engine::WaitForSeconds(1.0f);

    Step("celebration", [&] {
        if (mover && fxAura) fxAura->SetPosition(mover->gameObject()->position());
        PlayFx(fxAura.get());
        PlayFx(fxCelebration.get());
        if (mover) engine::DOPunchScale(mover->gameObject(), Vector3::one() * 0.1f, 0.4f, 4, 0.3f);
        engine::AudioSystem::Post("UI_Ranking_Up", gameObject());
    });
    co_await engine::WaitForSeconds(0.3f);

    Step("final rows", [&] {
        for (int32_t i = w.f; i <= w.u; ++i) {
            const size_t k = static_cast<size_t>(i - w.f);
            const bool own = i == l || (i == w.u && w.u < l);
            // Only the player's widget and those it overtook carry numbers from before the rise.
            // Setting them up again without ForcePosition replaces these with the rows' own data,
            // and the other widgets are left alone.
            if (!own && !(i >= m && i < l)) continue;
            LeagueRankItem* item = k < listRanking.size() ? listRanking[k].get() : nullptr;
            const LeaguePosition* row = rowOf(w.after[k]);
            if (item && row) item->Setup(*row);
        }
    });
    SetActive(buttonClose.get(), true);
}

void PanelChangeLeaguePositions::Close() {
    // Hiding starts before the chain goes on, so this popup is already leaving when the next one
    // opens.
    Hide();
    core::ContinuePopupChain(core::PopupStep::LeagueRise, {.forceCheckSlot = true});
}
