/*
 * Keeps one kit entry in step with the player's profile and the selected deck. Setup reads the
 * starting state, and events then update it: BuyKit for ownership, ChangeKit for the deck's kit
 * and colour. Each change ends in SetDesign, which draws from the fields alone. OnUse writes the
 * choice to the deck and announces it, so the other enabled entries drop their mark through the
 * same event.
 */
#include "rewards/KitItem.h"

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "rewards/ContainerEmoji.h"
#include "rewards/KitScroll.h"
#include "rewards/PanelEditKit.h"
#include "ui/UISpriteMOD.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

const DeckSlots* SelectedDeck() {
    const PlayerManager* player = Player();
    // The negative test must come before the cast, which would turn -1 into a huge index. Callers
    // get null for a deck index outside the list.
    if (!player || player->deckselected < 0 ||
        static_cast<size_t>(player->deckselected) >= player->listCardsSlots.size())
        return nullptr;
    return &player->listCardsSlots[static_cast<size_t>(player->deckselected)];
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

std::string KitItem::SpriteName(int32_t idKit) {
    return "IconKit" + CorvathUtils::TwoDigits(idKit);
}

void KitItem::OnEnable() {
    EventsManager::OnBuyKit.Add(this, &KitItem::BuyKit);
    EventsManager::OnChangeKit.Add(this, &KitItem::ChangeKit);
}

void KitItem::OnDisable() {
    EventsManager::OnBuyKit.Remove(this, &KitItem::BuyKit);
    EventsManager::OnChangeKit.Remove(this, &KitItem::ChangeKit);
}

void KitItem::Setup(int32_t id) {
    idKit = id;
    const DeckSlots* deck = SelectedDeck();
    // The colour belongs to the deck, not to the kit, so every entry holds the same one, or 0
    // without a deck.
    idColor = deck ? deck->idKitColor : 0;
    if (UISpriteMOD* sprite = spriteKit.get()) sprite->spriteName(SpriteName(id));
    isKitDeckSelected = deck && deck->idKits == id;
    const PlayerManager* player = Player();
    owner = player && player->HasKit(id);
    isSelected = false;
    SetDesign();
}

void KitItem::SetDesign() {
    Show(backSelected, isSelected);
    Show(backDeckSelected, isKitDeckSelected);
    Show(colors, isKitDeckSelected);
    ColorKitItem::Tint(color1.get(), color2.get(), color3.get(), idColor);
    if (UISpriteMOD* sprite = spriteKit.get())
        sprite->color(owner ? engine::Color::white() : engine::Color::black());
}

void KitItem::BuyKit(int32_t id) {
    if (id != idKit) return;
    owner = true;
    SetDesign();
}

// All enabled entries hear this. After a change to kit 5 with colour 2, entry 5 gains the mark and
// entry 3 loses it, yet both store colour 2.
void KitItem::ChangeKit(int32_t id, int32_t color) {
    idColor = color;
    isKitDeckSelected = id == idKit;
    SetDesign();
}

void KitItem::Deselect() {
    isSelected = false;
    SetDesign();
}

void KitItem::OnClick() {
    if (!owner) return;
    // Remembered before the collection deselects its entries, this one included; read afterwards
    // it would be false, and a second tap could not close the entry.
    const bool was = isSelected;
    if (ContainerEmoji* container = collection.get()) container->DeselectAllKits();
    isSelected = !was;
    SetDesign();
}

void KitItem::OnUse() {
    if (PlayerManager* player = Player()) {
        player->UpdateKitDeck(player->deckselected, idKit, idColor);
        EventsManager::CastChangeKit(idKit, idColor);
        player->SetTeamPlayer();
    }
    // Acts as a second tap: the entry was selected to show its buttons, so this folds them away
    // again.
    OnClick();
}

void KitItem::OnEdit() {
    // Editing starts by making this the deck's kit.
    OnUse();
    engine::GameObject* parent = collection ? collection->editorParent() : nullptr;
    if (PanelEditKit* editor = PanelEditKit::Instance(parent)) editor->Show(0.0f);
}
