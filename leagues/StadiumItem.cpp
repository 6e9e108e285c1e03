/*
 * Builds and fills one stadium row. Create lays out the empty widgets, Setup gives them a stadium
 * and creates its cards, and SetDesign then colours the row against the player's current stadium.
 * Setup stores the id and whether the row is named, which the later steps rely on: a language
 * change rewrites the texts from them, and a tap passes the id to the info popup.
 */
#include "leagues/StadiumItem.h"

#include "cards/CardItem.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "leagues/ArenaNames.h"
#include "leagues/PanelInfoArena.h"
#include "leagues/StadiumIcon.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 300;

// The id is used directly as the index into listStadiums: with 12 entries, 0 to 11 are found and
// 12 or -1 gives null. The pointer leads into that vector, so use it at once and don't keep it
// across a reload.
const GameInfoManager::StadiumStat* Stat(int32_t id) {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data || id < 0 || static_cast<size_t>(id) >= data->listStadiums.size()) return nullptr;
    return &data->listStadiums[static_cast<size_t>(id)];
}

}  // namespace

// The row, 640 x 300: the icon and its number on the left, the name, cups and unlocked cards on the right.
StadiumItem* StadiumItem::Create(engine::GameObject* parent, bool withButton) {
    using Type = UIBasicSpriteMOD::Type;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(StadiumIcon::kAtlas);
    const arena::Row row = arena::MakeRow(parent, "StadiumItem", "StadiumRow", kWidth, kHeight);
    engine::GameObject* go = row.go;
    UISpriteMOD* back = row.back;
    auto* item = go->AddComponent<StadiumItem>();
    item->backPanel = row.highlight;
    item->iconStadium = ui_build::Sprite(go, "IconStadium", atlas, StadiumIcon::StadiumSprite(0), 170, 170, 4,
                                         {-215.0f, 30.0f, 0.0f}, Type::Simple);
    const engine::Color ink(0.16f, 0.2f, 0.3f, 1.0f);
    item->labStadiumNumber = ui_build::Label(go, "LabStadiumNumber", 200, 40, 28, 5, {-215.0f, -95.0f, 0.0f});
    item->labName = ui_build::Label(go, "LabName", 400, 50, 38, 5, {95.0f, 110.0f, 0.0f}, ink);
    item->iconCups =
        ui_build::Sprite(go, "IconCups", atlas, "CupIcon", 36, 36, 5, {40.0f, 62.0f, 0.0f}, Type::Simple)
            ->gameObject();
    item->labCups = ui_build::Label(go, "LabCups", 140, 40, 30, 5, {110.0f, 62.0f, 0.0f}, ink);
    engine::GameObject* tableGo = engine::GameObject::Create("TableCards", go);
    tableGo->SetLocalPosition({95.0f, 30.0f, 0.0f});
    tableGo->SetLocalScale(engine::Vector3::one() * kCardScale);
    auto* table = tableGo->AddComponent<engine::UITable>();
    // Seven cards, for example, fill one line of five and a second of two.
    table->columns = kCardColumns;
    table->pivot = engine::UIPivot::Top;
    table->cellAlignment = engine::UIPivot::Top;
    table->padding = {6.0f, 6.0f};
    item->tableCards = table;
    if (withButton) {
        // The tap handler holds a Ref and checks it when it runs, so a tap after the row is gone
        // does nothing.
        engine::Ref<StadiumItem> self(item);
        ui_build::Tap(back->gameObject(), [self] {
            if (StadiumItem* row = self.get()) row->OpenInfoArena();
        });
        // The button covers the row's background, so this lets a drag that starts on it still
        // scroll the list.
        back->gameObject()->AddComponent<engine::UIDragScrollView>();
    }
    return item;
}

std::string StadiumItem::NumberText(int32_t idStadium) {
    if (idStadium == 0) return arena::Text("Tutorial");
    return arena::Text("EstadioNumber") + " " + std::to_string(idStadium);
}

// Texts are refreshed on every enable because a language change is not heard while the row is
// disabled.
void StadiumItem::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &StadiumItem::ChangeLanguage);
    ChangeLanguage();
}

void StadiumItem::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &StadiumItem::ChangeLanguage);
}

// Every text is emptied first, so a row used again shows nothing of its former stadium when it
// ends up unnamed.
void StadiumItem::Setup(int32_t id, bool createCards) {
    idStadium_ = id;
    if (iconStadium) iconStadium->spriteName(StadiumIcon::StadiumSprite(id));
    if (labStadiumNumber) labStadiumNumber->text(NumberText(id));
    // This only forgets the references; KillCards is what destroys the card objects, so call it
    // before a second Setup that should replace them.
    listCardsUnlocks.clear();
    if (labName) labName->text({});
    if (labCups) labCups->text({});
    const GameInfoManager::StadiumStat* stat = Stat(id);
    // Name, cups and cards need both the caller's wish and a known stadium. Otherwise the row
    // stops at icon and number.
    named_ = createCards && stat;
    if (iconCups) iconCups->SetActive(named_);
    if (!named_) return;
    if (labName) labName->text(arena::Text(arena::Numbered("Estadio", id)));
    if (labCups) labCups->text("+" + std::to_string(stat->cups));
    engine::UITable* table = tableCards.get();
    if (!table) return;
    for (const auto& card : stat->cards) {
        CardItem* widget = CardItem::Create(table->gameObject());
        if (!widget) continue;
        widget->Setup(card.idCard, Structs::CardUIType::Stadium);
        listCardsUnlocks.emplace_back(widget);
    }
    // The table is laid out once, after the last card has been added.
    table->Reposition();
}

// With the player in stadium 3, row 3 is highlighted, row 4 is grey and row 2 is plain white.
// Without a player, stadium 0 counts as the current one. Needs Setup first, for the id and the
// cards.
void StadiumItem::SetDesign() {
    const PlayerManager* player = arena::Player();
    const int32_t stadium = player ? player->pStadium() : 0;
    if (backPanel) backPanel->SetActive(idStadium_ == stadium);
    if (iconStadium) iconStadium->color(stadium < idStadium_ ? arena::kGrey : engine::Color::white());
    for (const engine::Ref<CardItem>& card : listCardsUnlocks) {
        // Each card is set up again with its own id, which redraws it without creating a new
        // object.
        if (card) card->Setup(card->idCard, Structs::CardUIType::Stadium);
    }
    if (engine::UITable* table = tableCards.get()) {
        table->gameObject()->SetActive(true);
        table->Reposition();
    }
}

void StadiumItem::KillCards() {
    if (listCardsUnlocks.empty()) return;
    for (const engine::Ref<CardItem>& card : listCardsUnlocks) {
        if (card) engine::GameObject::Destroy(card->gameObject());
    }
    listCardsUnlocks.clear();
}

// The id is stored before Show, so the popup already knows its stadium when it opens. Without an
// assigned popup a tap has no effect.
void StadiumItem::OpenInfoArena() {
    PanelInfoArena* info = infoArena.get();
    if (!info) return;
    info->stadiumId = idStadium_;
    info->Show(0.0f);
}

void StadiumItem::ChangeLanguage() {
    if (labStadiumNumber) labStadiumNumber->text(NumberText(idStadium_));
    // A row set up without its cards shows no name.
    if (labName && named_) labName->text(arena::Text(arena::Numbered("Estadio", idStadium_)));
}
