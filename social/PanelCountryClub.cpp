/*
 * Builds the location picker and fills its rows. Build makes the panel, its scrolling grid and the
 * any-location row, then has ResetFlags create one row per location. Setup shows the panel and
 * gives each row its id, taken from the row's index in listUbications, so the order of that list
 * decides which location a row stands for.
 */
#include "social/PanelCountryClub.h"

#include "core/ClubManager.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "social/ClubWidgets.h"
#include "social/UbicationItem.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {
constexpr float kListHeight = 800.0f;
}

PanelCountryClub* PanelCountryClub::Build(engine::GameObject* parent, int depth) {
    using W = MenuWidgets;
    // Has to come before the rows are made, both here and in ResetFlags, since they are
    // instantiated from this template.
    UbicationItem::RegisterTemplate();
    engine::UIPanel* view = W::Panel(parent, "PanelCountryClub", depth);
    engine::GameObject* root = view->gameObject();
    auto* picker = root->AddComponent<PanelCountryClub>();
    picker->panel = view;
    picker->DesactiveWhenHide = true;
    W::Blocker(root, 0.6f, 0);
    W::Sprite(root, "Background", "ClubBack", {0.0f, -10.0f, 0.0f}, 660, 960, 1, true, "Club");
    W::Label(root, "LabTitle", {0.0f, 425.0f, 0.0f}, 500, 60, 40, 3, "ClubLocationTitle",
             TextTypes::TEXT_TYPES::Header2);
    UISpriteMOD* close =
        W::Sprite(root, "ButtonClose", "Spr_ButtonClose", {285.0f, 425.0f, 0.0f}, 66, 66, 4, false, "Club");
    W::Button(close, "Close")->onClick.Add(picker, "close", [picker] { picker->OnClose(); });

    club_widgets::List list = club_widgets::VerticalList(root, "Flags", depth + 1, 380.0f, 620, kListHeight,
                                                         UbicationItem::kWidth, UbicationItem::kHeight);
    picker->scrollFlags = list.scroll;
    picker->gridFlags = list.grid;
    engine::GameObject* gridGo = list.grid->gameObject();
    // The any-location row sits in the grid with the others; its name sorts it first.
    engine::GameObject* any = engine::Resources::Instantiate(UbicationItem::kTemplatePath, gridGo);
    // Held outside listUbications so that it does not shift the indexes Setup turns into ids.
    picker->ubicationAny = any ? any->GetComponent<UbicationItem>() : nullptr;
    picker->ResetFlags();
    root->SetActive(false);
    return picker;
}

void PanelCountryClub::Setup(bool withAnywhere) {
    Show(0.0f);
    if (ubicationAny) {
        ubicationAny->gameObject()->SetActive(withAnywhere);
        // The location rows count up from 0, so -1 cannot be mistaken for one of them.
        if (withAnywhere) ubicationAny->Setup(-1);
    }
    for (size_t i = 0; i < listUbications.size(); ++i)
        if (listUbications[i]) listUbications[i]->Setup(static_cast<int32_t>(i));
    // Laid out again because the any-location row may just have appeared or gone; the scroll then
    // returns to its start.
    if (gridFlags) gridFlags->Reposition();
    if (scrollFlags) scrollFlags->ResetPosition();
}

void PanelCountryClub::OnClose() {
    Hide();
}

// Forgets the old rows without destroying them, so a filled picker needs ClearFlags first or the
// old rows stay under the grid beside the new ones.
void PanelCountryClub::ResetFlags() {
    listUbications.clear();
    engine::GameObject* grid = gridFlags ? gridFlags->gameObject() : nullptr;
    if (!grid) return;
    for (int32_t i = 0; i < ClubManager::kLocations; ++i) {
        engine::GameObject* row = engine::Resources::Instantiate(UbicationItem::kTemplatePath, grid);
        if (row) listUbications.push_back(row->GetComponent<UbicationItem>());
    }
    gridFlags->Reposition();
    if (scrollFlags) scrollFlags->ResetPosition();
}

void PanelCountryClub::ClearFlags() {
    // Out of the list at once, gone at the end of the frame; the any-location row stays.
    for (const engine::Ref<UbicationItem>& row : listUbications) {
        if (!row) continue;
        row->gameObject()->SetActive(false);
        engine::GameObject::Destroy(row->gameObject());
    }
    listUbications.clear();
}
