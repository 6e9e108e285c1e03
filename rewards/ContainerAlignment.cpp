/*
 * Lets the player pick a deck's formation in a carousel and previews it with five caps on a small
 * pitch. Setup reads the selected deck's formation and, after a delay, InitAlign lays out the
 * pages, listens for centring and scrolls to the deck's page. From then on, a different page
 * reaching the middle is saved to the deck by CenterOnAlign, which also moves the caps. The flag
 * canChange and the centring handler are both off between Setup and InitAlign, so layout movement
 * isn't taken for a choice. Formation ids double as indexes into the game data and the page list.
 */
#include "rewards/ContainerAlignment.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "rewards/AlignmentScroll.h"
#include "rewards/CosmeticCarousel.h"
#include "rewards/PanelDeck.h"
#include "ui/UIBuild.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;

// Null while there is no game manager, so callers test the result before use.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The id is used as an index; a negative one or one past the end gives null. The result points
// into the game data's own list, so it is fetched anew for each use and not stored.
const GameInfoManager::AlignmentStat* Stat(int32_t id) {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data || id < 0 || static_cast<size_t>(id) >= data->listAlignments.size()) return nullptr;
    return &data->listAlignments[static_cast<size_t>(id)];
}

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

// The carousel's geometry: pages this far apart in a clipped row.
constexpr float kPageStep = 150.0f;
// Pages of 104 on a step of 150 leave 46 between neighbours, and the 600 wide row spans four
// steps.
constexpr int kPageSize = 104;
constexpr int kRowWidth = 600;
constexpr int kRowHeight = 130;

}  // namespace

ContainerAlignment::ContainerAlignment() {
    // Ties the name to the method; Invoke and CancelInvoke in Setup must use exactly this text.
    DefineOperation("InitAlign", [this] { InitAlign(); });
}

void ContainerAlignment::OnEnable() {
    // Paired with the removal in OnDisable, so that the static event doesn't keep calling a
    // disabled or destroyed container.
    EventsManager::OnBuyAlignment.Add(this, &ContainerAlignment::BuyAlignment);
}

void ContainerAlignment::OnDisable() {
    EventsManager::OnBuyAlignment.Remove(this, &ContainerAlignment::BuyAlignment);
}

// Falls back to 0 when there is no player or no such deck, and callers then treat that as an
// ordinary formation index.
int32_t ContainerAlignment::DeckAlignment(int32_t deck) const {
    const PlayerManager* player = Player();
    if (!player || deck < 0 || static_cast<size_t>(deck) >= player->listCardsSlots.size()) return 0;
    return player->listCardsSlots[static_cast<size_t>(deck)].idAlignment;
}

// Run before each Add as well, so repeated InitAlign calls leave one subscription and one save per
// centring.
void ContainerAlignment::DetachCenter() {
    if (UICenterOnChildMOD* center = centerAlign.get())
        center->onCenter.Remove(this, &ContainerAlignment::CenterOnAlign);
}

void ContainerAlignment::Setup() {
    DetachCenter();
    canChange = false;
    const PlayerManager* player = Player();
    idDeck = player ? player->deckselected : 0;
    const GameInfoManager::AlignmentStat* stat = Stat(DeckAlignment(idDeck));
    // Set before the carousel moves: when the deck's own page centres, CenterOnAlign finds the
    // same id and neither saves nor plays the sound.
    idAlignment = stat ? stat->idAlignment : 0;
    for (auto& page : listAlignmentScroll) {
        if (AlignmentScroll* scrollPage = page.get()) scrollPage->Setup();
    }
    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::missionAlign,
                                stat ? stat->alignmentName : std::string());
    // Drops a start still pending, so calling Setup twice within the delay runs InitAlign once.
    CancelInvoke("InitAlign");
    Invoke("InitAlign", kInitDelay);
}

void ContainerAlignment::InitAlign() {
    canChange = true;
    DetachCenter();
    if (UICenterOnChildMOD* center = centerAlign.get())
        center->onCenter.Add(this, &ContainerAlignment::CenterOnAlign);
    // The pages must have their places before the view resets, because the reset depends on the
    // extent of the content.
    if (engine::UIGrid* layout = grid.get()) layout->Reposition();
    if (engine::UIScrollView* view = scroll.get()) view->ResetPosition();
    const PlayerManager* player = Player();
    // Reads the selected deck again, since it may have changed during the delay.
    ChangeDeck(player ? player->deckselected : idDeck);
    // Needed even after centring: if the page already matches idAlignment, CenterOnAlign returns
    // early and the caps would stay where they were.
    RepositionCaps();
}

// Only starts the scroll; idAlignment and the caps follow when the page centres. CenterOnAlign
// saves to the player's selected deck, so deckselected should already be the new deck by then.
void ContainerAlignment::ChangeDeck(int32_t deck) {
    idDeck = deck;
    const int32_t page = DeckAlignment(deck);
    if (page < 0 || static_cast<size_t>(page) >= listAlignmentScroll.size()) return;
    AlignmentScroll* target = listAlignmentScroll[static_cast<size_t>(page)].get();
    if (UICenterOnChildMOD* center = centerAlign.get(); center && target)
        center->CenterOn(target->gameObject());
}

void ContainerAlignment::CenterOnAlign(GameObject* centered) {
    if (!canChange || !centered) return;
    const AlignmentScroll* page = centered->GetComponent<AlignmentScroll>();
    if (!page || page->idAlignment == idAlignment) return;
    idAlignment = page->idAlignment;
    if (PlayerManager* player = Player()) player->UpdateAlignmentDeck(player->deckselected, idAlignment);
    engine::AudioSystem::Post("UI_Tap_Edit", gameObject());
    RepositionCaps();
}

void ContainerAlignment::RepositionCaps() {
    const GameInfoManager::AlignmentStat* stat = Stat(idAlignment);
    if (!stat) return;
    const float places[5][2] = {{stat->cap1x, stat->cap1y},
                                {stat->cap2x, stat->cap2y},
                                {stat->cap3x, stat->cap3y},
                                {stat->cap4x, stat->cap4y},
                                {stat->cap5x, stat->cap5y}};
    for (size_t k = 0; k < listCapPos.size() && k < 5; ++k) {
        GameObject* marker = listCapPos[k].get();
        if (!marker) continue;
        // Ends a slide still running, so quick swipes don't leave two tweens pulling at one cap.
        engine::DOKill(marker);
        engine::DOLocalMove(marker, {places[k][0] * factorPos, places[k][1] * factorPos, 0.0f},
                            timeReposition);
    }
    // Id 3 becomes "03" and gives the keys "Alignment03Name" and "Alignment03Surname".
    const std::string nn = CorvathUtils::TwoDigits(idAlignment);
    if (UILabelMOD* name = labName.get()) name->text(Text("Alignment" + nn + "Name"));
    if (UILabelMOD* surname = labSurname.get()) surname->text(Text("Alignment" + nn + "Surname"));
}

// Shows the bought page and starts over without the delay, so the grid gives it a cell. The deck
// keeps its formation. An id out of range shows nothing, yet InitAlign still runs and turns
// changes back on.
void ContainerAlignment::BuyAlignment(int32_t id) {
    DetachCenter();
    canChange = false;
    if (id >= 0 && static_cast<size_t>(id) < listAlignmentScroll.size()) {
        if (AlignmentScroll* page = listAlignmentScroll[static_cast<size_t>(id)].get())
            page->gameObject()->SetActive(true);
    }
    InitAlign();
}

void ContainerAlignment::ActiveCaps(bool state) {
    for (auto& cap : listCapPos) {
        if (cap) cap->SetActive(state);
    }
}

ContainerAlignment* ContainerAlignment::BuildInto(GameObject* content, PanelDeck* deck) {
    auto* container = GameObject::Create("ContainerAlignment", content)->AddComponent<ContainerAlignment>();
    if (deck) deck->containerAlingment = container;
    GameObject* root = container->gameObject();
    engine::UIAtlas* common = engine::UIResources::GetAtlas("Common");
    engine::UIAtlas* art = engine::UIResources::GetAtlas("MatchTab");

    // The preview: half a pitch, the goal at its top, the five caps sliding over it.
    UISpriteMOD* pitch =
        ui_build::Sprite(root, "PitchPreview", common, "White", 440, 300, 3, {0.0f, 210.0f, 0.0f});
    pitch->color(engine::Color::FromBytes(46, 122, 70));
    ui_build::Sprite(root, "GoalPreview", common, "White", 140, 10, 4, {0.0f, 355.0f, 0.0f})
        ->color(engine::Color::FromBytes(236, 242, 250));
    GameObject* caps = GameObject::Create("Caps", root);
    caps->SetLocalPosition({0.0f, 350.0f, 0.0f});
    for (int k = 1; k <= 5; ++k) {
        UISpriteMOD* cap = ui_build::Sprite(caps, "Cap" + std::to_string(k), common, "Circle", 40, 40, 5, {},
                                            UIBasicSpriteMOD::Type::Simple);
        // The first cap alone is gold. The list order must match cap1 to cap5 of the formation
        // data, as RepositionCaps pairs them by index.
        cap->color(k == 1 ? engine::Color::FromBytes(255, 214, 90) : engine::Color::FromBytes(30, 110, 220));
        container->listCapPos.emplace_back(cap->gameObject());
    }
    container->labName = ui_build::Label(root, "LabName", 600, 50, 36, 4, {0.0f, 25.0f, 0.0f},
                                         engine::Color::FromBytes(255, 214, 90));
    container->labSurname = ui_build::Label(root, "LabSurname", 600, 36, 26, 4, {0.0f, -15.0f, 0.0f},
                                            engine::Color::FromBytes(170, 190, 215));

    // The carousel: one page per formation of the game data, the owned ones shown.
    CosmeticCarousel carousel =
        CosmeticCarousel::Build(root, "Carousel", -130.0f, kRowWidth, kRowHeight, kPageStep, 3);
    container->scroll = carousel.view;
    container->grid = carousel.layout;
    container->centerAlign = carousel.center;
    const GameInfoManager* data = GameInfoManager::Instance();
    const size_t count = data ? data->listAlignments.size() : 0;
    // Pages are added in data order because ChangeDeck and BuyAlignment use the formation id as
    // the index. Without game data the count is 0 and data is never read.
    for (size_t k = 0; k < count; ++k) {
        GameObject* go =
            carousel.AddPage("Align" + CorvathUtils::TwoDigits(static_cast<int32_t>(k)), static_cast<int>(k));
        auto* page = go->AddComponent<AlignmentScroll>();
        page->idAlignment = data->listAlignments[k].idAlignment;
        UISpriteMOD* sprite =
            ui_build::Sprite(go, "Sprite", art, AlignmentScroll::SpriteName(page->idAlignment), kPageSize,
                             kPageSize, 5, {}, UIBasicSpriteMOD::Type::Simple);
        page->spriteAlignment = sprite;
        container->listAlignmentScroll.emplace_back(page);
    }
    return container;
}
