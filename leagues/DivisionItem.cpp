/*
 * Builds a division's row and keeps its texts, highlight and tint in step with the language and
 * the player's division. Create makes the objects, Setup binds the row to a division, and
 * SetDesign compares that division with the player's, so it has to run after Setup and again when
 * either changes.
 */
#include "leagues/DivisionItem.h"

#include "core/EventsManager.h"
#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "leagues/ArenaNames.h"
#include "leagues/PanelArenaScroll.h"
#include "leagues/StadiumIcon.h"
#include "rewards/PanelInfoChest.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 150;

}  // namespace

// The row, 640 x 150: the icon with the number on it on the left, the name and cups beside it.
DivisionItem* DivisionItem::Create(engine::GameObject* parent) {
    using Type = UIBasicSpriteMOD::Type;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(StadiumIcon::kAtlas);
    const arena::Row row = arena::MakeRow(parent, "DivisionItem", "DivisionRow", kWidth, kHeight);
    engine::GameObject* go = row.go;
    UISpriteMOD* back = row.back;
    auto* item = go->AddComponent<DivisionItem>();
    // backPanel is the highlight ring, not the row's back; SetDesign switches it.
    item->backPanel = row.highlight;
    // Division 0's icon stands in until Setup sets the row's own.
    item->iconDivision = ui_build::Sprite(go, "IconDivision", atlas, StadiumIcon::DivisionSprite(0), 110, 110,
                                          4, {-240.0f, 0.0f, 0.0f}, Type::Simple);
    item->labDivisionNumber = ui_build::Label(go, "LabDivisionNumber", 260, 40, 28, 5, {-10.0f, 40.0f, 0.0f});
    item->labName = ui_build::Label(go, "LabName", 300, 50, 38, 5, {10.0f, -5.0f, 0.0f});
    ui_build::Sprite(go, "IconCups", atlas, "CupIcon", 36, 36, 5, {-60.0f, -48.0f, 0.0f}, Type::Simple);
    item->labCups = ui_build::Label(go, "LabCups", 160, 40, 30, 5, {20.0f, -48.0f, 0.0f});
    item->labDivisionNumber2 = ui_build::Label(go, "LabDivisionNumber2", 180, 36, 24, 5, {220.0f, 0.0f, 0.0f},
                                               engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    // The tap handler holds a Ref and checks it, so a tap that finds no row does nothing.
    engine::Ref<DivisionItem> self(item);
    ui_build::Tap(back->gameObject(), [self] {
        if (DivisionItem* row = self.get()) row->ShowInfoChest();
    });
    // The back takes the row's touches, so the component for dragging the list belongs on the same
    // object.
    back->gameObject()->AddComponent<engine::UIDragScrollView>();
    return item;
}

void DivisionItem::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &DivisionItem::ChangeLanguage);
    // The language may have changed while the row was disabled and not listening.
    ChangeLanguage();
}

void DivisionItem::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &DivisionItem::ChangeLanguage);
}

void DivisionItem::Setup(int32_t id) {
    idDivision_ = id;
    if (iconDivision) iconDivision->spriteName(StadiumIcon::DivisionSprite(id));
    int32_t cups = 0;
    // For an id outside the season table, the name and cups keep their previous texts.
    if (!arena::DivisionCups(id, cups)) return;
    if (labName) labName->text(arena::Text(arena::Numbered("SeasonsDivision", id)));
    if (labCups) labCups->text("+" + std::to_string(cups));
}

void DivisionItem::ChangeLanguage() {
    if (labName) labName->text(arena::Text(arena::Numbered("SeasonsDivision", idDivision_)));
    const std::string number = arena::DivisionNumber(idDivision_);
    if (labDivisionNumber) labDivisionNumber->text(number);
    if (labDivisionNumber2) labDivisionNumber2->text(number);
}

void DivisionItem::SetDesign() {
    const PlayerManager* player = arena::Player();
    // Without a profile the division is -1: no row from 0 up is highlighted and all of them are
    // grey.
    const int32_t division = player ? player->pDivision() : -1;
    if (backPanel) backPanel->SetActive(idDivision_ == division);
    // For a player in division 3, rows 0 to 3 are white and row 4 onwards is grey.
    if (iconDivision) iconDivision->color(division < idDivision_ ? arena::kGrey : engine::Color::white());
}

void DivisionItem::ShowInfoChest() {
    // Asks isValid before Instance. With no screen or no chest panel, the tap has no effect.
    PanelArenaScroll* screen = PanelArenaScroll::isValid() ? PanelArenaScroll::Instance() : nullptr;
    PanelInfoChest* info = screen ? screen->panelInfoChest.get() : nullptr;
    if (info) info->SetupFromArena(idDivision_, Structs::ChestType::Season);
}
