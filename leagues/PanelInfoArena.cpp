/*
 * Builds a stadium's popup in code and refills it at each show. Build leaves the tree hidden; a
 * caller sets stadiumId and then calls Show, which has Setup write the stadium's name, the card
 * count of each chest type and the victory coins before the transition starts. The close button
 * and the back key both end in OnClose. A tap on a chest passes stadiumId and the chest type on to
 * the arena screen's chest info popup.
 */
#include "leagues/PanelInfoArena.h"

#include <string>

#include "core/GameInfoManager.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "leagues/ArenaNames.h"
#include "leagues/PanelArenaScroll.h"
#include "rewards/ChestsManager.h"
#include "rewards/PanelInfoChest.h"
#include "ui/AndroidBack.h"
#include "ui/MenuWidgets.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;

// Build adds the count labels in this order, so a label's index is its chest type number; Setup
// and the tap handler both rely on that.
constexpr int32_t kChestTypes = 9;

}  // namespace

// A window with the stadium's name, a 3 x 3 grid of the chest types with their card counts, and the coins
// of a victory.
PanelInfoArena* PanelInfoArena::Build(engine::GameObject* parent, int depth) {
    using Type = UIBasicSpriteMOD::Type;
    engine::GameObject* root = engine::GameObject::Create("PanelInfoArena", parent);
    engine::UIPanel* uiPanel = root->AddComponent<engine::UIPanel>();
    uiPanel->depth(depth);
    auto* popup = root->AddComponent<PanelInfoArena>();
    popup->panel = uiPanel;
    popup->type = TypeTransitions::Fade;
    popup->FadeTime = 0.2f;
    W::Blocker(root, 0.6f, 0);
    W::Sprite(root, "Window", "Spr_MessageBack", {0, 0, 0}, 620, 860, 1, true, W::kPanelsAtlas);
    popup->labArena = W::Label(root, "LabArena", {0.0f, 370.0f, 0.0f}, 480, 60, 42, 3, {}, Style::Header1);
    UISpriteMOD* close = W::Sprite(root, "ButtonClose", "Spr_ButtonClose", {270.0f, 385.0f, 0.0f}, 70, 70, 8,
                                   false, W::kPanelsAtlas);
    W::Button(close, "Close")->onClick.Add(popup, &PanelInfoArena::OnClose);
    engine::UIAtlas* chests = engine::UIResources::GetAtlas("MatchTab");
    // The tap handlers hold this reference, not the raw pointer, and resolve it at each tap, so a
    // tap does nothing once the popup is gone.
    engine::Ref<PanelInfoArena> self(popup);
    for (int32_t k = 0; k < kChestTypes; ++k) {
        // Column and row come from k: for k = 5 the column is 5 % 3 - 1 = 1 and the row 5 / 3 = 1,
        // which puts the chest at x 190, y 20 and its count label 80 lower, at y -60.
        const float x = static_cast<float>(k % 3 - 1) * 190.0f;
        const float y = 220.0f - static_cast<float>(k / 3) * 200.0f;
        UISpriteMOD* chest =
            ui_build::Sprite(root, "Chest" + std::to_string(k), chests, arena::Numbered("ChestTexture_", k),
                             140, 120, 4, {x, y, 0.0f}, Type::Simple);
        ui_build::Tap(chest->gameObject(), [self, k] {
            if (PanelInfoArena* info = self.get()) info->ShowInfoChest(static_cast<Structs::ChestType>(k));
        });
        popup->labChestCardAmount.emplace_back(ui_build::Label(root, "LabChestCardAmount" + std::to_string(k),
                                                               170, 40, 28, 5, {x, y - 80.0f, 0.0f}));
    }
    W::Label(root, "LabVictory", {-60.0f, -360.0f, 0.0f}, 300, 44, 30, 3, "InfoArenaVictoryGold",
             Style::BodyText);
    popup->labVictoryGold = ui_build::Label(root, "LabVictoryGold", 140, 44, 34, 4, {170.0f, -360.0f, 0.0f},
                                            engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    root->SetActive(false);
    return popup;
}

// Both numbers are checked before they index the table, so a missing table, an unknown type or a
// stadium without an entry gives 0. Amounts of 10 commons, 3 rares and 1 epic return 14.
int32_t PanelInfoArena::ChestCards(int32_t chestType, int32_t idStadium) {
    const ChestsManager* table = ChestsManager::Instance();
    if (!table || chestType < 0 || static_cast<size_t>(chestType) >= table->chests.size()) return 0;
    const auto& arenas = table->chests[static_cast<size_t>(chestType)].arenas;
    if (idStadium < 0 || static_cast<size_t>(idStadium) >= arenas.size()) return 0;
    const ChestsManager::CardsItem& cards = arenas[static_cast<size_t>(idStadium)].cards;
    return cards.commons.amount + cards.rares.amount + cards.epics.amount;
}

void PanelInfoArena::Show(float delay) {
    // Filled before the fade starts, so a popup reused for another stadium does not appear with
    // the earlier one's numbers.
    Setup(stadiumId);
    PanelTransitions::Show(delay);
    // OnClose removes this same pair of object and method; the two calls must stay matched.
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &PanelInfoArena::OnClose);
}

// Writes the labels for id and leaves stadiumId alone. Chest taps go by stadiumId, so a direct
// call with another id would make the labels and the taps speak of different stadiums.
void PanelInfoArena::Setup(int32_t id) {
    if (labArena) labArena->text(arena::Text(arena::Numbered("Estadio", id)));
    for (size_t k = 0; k < labChestCardAmount.size(); ++k) {
        if (UILabelMOD* label = labChestCardAmount[k].get())
            label->text("x" + std::to_string(ChestCards(static_cast<int32_t>(k), id)));
    }
    // Without data for the stadium the coins stay blank, while the chest counts above read "x0".
    const GameInfoManager* data = GameInfoManager::Instance();
    const bool known = data && id >= 0 && static_cast<size_t>(id) < data->listStadiums.size();
    if (labVictoryGold)
        labVictoryGold->text(known ? std::to_string(data->listStadiums[static_cast<size_t>(id)].coins_win)
                                   : std::string());
}

void PanelInfoArena::OnClose() {
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelInfoArena::OnClose);
    Hide();
}

void PanelInfoArena::ShowInfoChest(Structs::ChestType chestType) {
    // isValid is asked first, so Instance is called only when an arena screen exists.
    PanelArenaScroll* arenaScreen = PanelArenaScroll::isValid() ? PanelArenaScroll::Instance() : nullptr;
    PanelInfoChest* info = arenaScreen ? arenaScreen->panelInfoChest.get() : nullptr;
    if (!info) {
        engine::Log::Warning("PanelInfoArena: the arena screen has no chest info popup");
        return;
    }
    info->SetupFromArena(stadiumId, chestType);
}
