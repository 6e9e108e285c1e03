/*
 * Assembles small widget trees under a parent the caller gives and returns plain pointers to the
 * components the caller goes on to fill. Nothing is remembered between calls.
 */
#include "social/ClubWidgets.h"

#include "core/GameManager.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "ui/MenuWidgets.h"
#include "ui/PanelMessagesDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace club_widgets {

List VerticalList(engine::GameObject* parent, const std::string& name, int depth, float top, int width,
                  float height, int cellWidth, int cellHeight) {
    engine::UIPanel* panel = MenuWidgets::Panel(parent, "Scroll" + name, depth);
    panel->clipping(engine::UIPanel::Clipping::SoftClip);
    // The region is given by its centre and size, so a centre at minus half the height makes it
    // hang down from the panel's origin: a height of 600 covers 0 to -600. That is what lets `top`
    // be the list's upper edge.
    panel->baseClipRegion({0.0f, -height / 2.0f, static_cast<float>(width), height});
    panel->clipSoftness({0.0f, 8.0f});
    panel->gameObject()->SetLocalPosition({0.0f, top, 0.0f});
    List list;
    list.scroll = panel->gameObject()->AddComponent<engine::UIScrollView>();
    list.scroll->movement = engine::UIScrollView::Movement::Vertical;
    engine::GameObject* gridGo = engine::GameObject::Create("Grid" + name, panel->gameObject());
    // Half a cell down, so that a row centred on its grid position starts flush with the list's
    // top: a cell height of 110 puts the first centre at -55.
    gridGo->SetLocalPosition({0.0f, -static_cast<float>(cellHeight) / 2.0f, 0.0f});
    list.grid = gridGo->AddComponent<engine::UIGrid>();
    list.grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    // Rows are ordered by object name, so whoever adds rows must name them to sort as wanted, with
    // padded numbers for instance.
    list.grid->sorting = engine::UITable::Sorting::Alphabetic;
    list.grid->cellHeight = static_cast<float>(cellHeight);
    list.grid->cellWidth = static_cast<float>(cellWidth);
    return list;
}

engine::UIInput* Input(engine::GameObject* parent, const std::string& name, engine::Vector3 at, int width,
                       int height, int limit) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    MenuWidgets::Sprite(go, "Back", "ClubField", {0, 0, 0}, width, height, 3, true, "Club")
        ->gameObject()
        ->AddComponent<engine::UIBoxCollider>();
    // The label is smaller than the field to leave a margin: a 300 x 60 field gets a 270 x 46
    // label.
    UILabelMOD* label = MenuWidgets::Label(go, "Label", {0, 0, 0}, width - 30, height - 14, 28, 4);
    label->supportEncoding(false);
    // Text too long for the label is drawn smaller instead of running over the field's edge.
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    auto* input = go->AddComponent<engine::UIInput>();
    input->label = label;
    input->characterLimit = limit;
    return input;
}

void ShowMessage(const std::string& text) {
    GameManager* gm = GameManager::Instance();
    // Without a game manager or message director the text is dropped silently.
    if (gm && gm->panelMessagesDirector)
        gm->panelMessagesDirector->ShowMessage1Button("MessageTitle", text, "ButtonOK", {});
}

}  // namespace club_widgets
