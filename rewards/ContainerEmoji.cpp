/*
 * Builds and runs the appearance section: deck emoji slots, a table of the remaining emojis, a
 * table of kits and the emoji change mode. BuildInto creates all objects once, sized by the game
 * data, with placeholder pictures; Setup then shows the selected deck. Later refreshes reuse those
 * objects, setting them up again or hiding them, and lay out the grids afterwards. Taps go to the
 * emoji and kit items, which hold this container as their way back to it. ActiveChangeEmoji and
 * ActiveCollection are a pair that switches the change mode on and off.
 */
#include "rewards/ContainerEmoji.h"

#include <algorithm>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UITable.h"
#include "rewards/EmojiItem.h"
#include "rewards/KitItem.h"
#include "rewards/PanelDeck.h"
#include "rewards/PanelEditKit.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;

// Null while there is no game manager or it holds no player; the callers below test for it.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Null for a negative id, an id past the last deck or a missing player. The pointer leads into the
// player's own vector, so use it at once and don't keep it.
const DeckSlots* Deck(int32_t id) {
    const PlayerManager* player = Player();
    if (!player || id < 0 || static_cast<size_t>(id) >= player->listCardsSlots.size()) return nullptr;
    return &player->listCardsSlots[static_cast<size_t>(id)];
}

// Falls back to deck 0 without a player; Deck then returns null for it anyway.
int32_t SelectedDeck() {
    const PlayerManager* player = Player();
    return player ? player->deckselected : 0;
}

const engine::Color kDimText = engine::Color::FromBytes(170, 190, 215);

// Makes one tappable emoji, used alike for deck slots, table entries and the change preview. It
// carries picture 0 until its Setup is called.
EmojiItem* MakeEmoji(GameObject* parent, const std::string& name, engine::Vector3 at, int size, int depth,
                     ContainerEmoji* container) {
    // The match screen's emoji pictures, which its emote buttons show.
    UISpriteMOD* sprite =
        ui_build::Sprite(parent, name, engine::UIResources::GetAtlas("Match"), EmojiItem::SpriteName(0), size,
                         size, depth, at, UIBasicSpriteMOD::Type::Simple);
    auto* item = sprite->gameObject()->AddComponent<EmojiItem>();
    item->emoji = sprite;
    item->container = container;
    // The tap holds a Ref and tests it, so a tap that outlives the item does nothing.
    engine::Ref<EmojiItem> tapped(item);
    ui_build::Tap(sprite->gameObject(), [tapped] {
        if (tapped) tapped->OnClick();
    });
    return item;
}

// Makes one kit entry: the mark for the deck's kit behind, the icon, three colour bars below it,
// and the use and edit buttons on top. Icon and colours are placeholders until KitItem's Setup.
KitItem* MakeKit(GameObject* parent, const std::string& name, ContainerEmoji* container) {
    engine::UIAtlas* common = engine::UIResources::GetAtlas("Common");
    GameObject* go = GameObject::Create(name, parent);
    auto* item = go->AddComponent<KitItem>();
    item->collection = container;
    GameObject* deckMark = ui_build::Sprite(go, "BackDeckSelected", engine::UIResources::GetAtlas("Crest"),
                                            "CrestListCenter", 104, 104, 4)
                               ->gameObject();
    item->backDeckSelected = deckMark;
    UISpriteMOD* icon =
        ui_build::Sprite(go, "SpriteKit", engine::UIResources::GetAtlas("MatchTab"), KitItem::SpriteName(0),
                         84, 84, 5, {}, UIBasicSpriteMOD::Type::Simple);
    item->spriteKit = icon;
    // Shared by the three taps of this entry, each of which tests it before the call.
    engine::Ref<KitItem> self(item);
    ui_build::Tap(icon->gameObject(), [self] {
        if (self) self->OnClick();
    });
    GameObject* colors = GameObject::Create("Colors", go);
    colors->SetLocalPosition({0.0f, -58.0f, 0.0f});
    item->color1 = ui_build::Sprite(colors, "Color1", common, "White", 26, 14, 5, {-28.0f, 0.0f, 0.0f},
                                    UIBasicSpriteMOD::Type::Simple);
    item->color2 = ui_build::Sprite(colors, "Color2", common, "White", 26, 14, 5, {0.0f, 0.0f, 0.0f},
                                    UIBasicSpriteMOD::Type::Simple);
    item->color3 = ui_build::Sprite(colors, "Color3", common, "White", 26, 14, 5, {28.0f, 0.0f, 0.0f},
                                    UIBasicSpriteMOD::Type::Simple);
    item->colors = colors;
    // Once tapped: its use and edit buttons over it.
    GameObject* back = ui_build::Sprite(go, "BackSelected", engine::UIResources::GetAtlas("Collection"),
                                        "CollectionBack", 120, 110, 7)
                           ->gameObject();
    engine::UIAtlas* collection = engine::UIResources::GetAtlas("Collection");
    UISpriteMOD* use =
        ui_build::Sprite(back, "ButtonUse", collection, "Spr_ButtonYellow", 106, 44, 8, {0.0f, 24.0f, 0.0f});
    ui_build::Caption(use->gameObject(), "Lab", "InventaryUse", 100, 36, 22, 9);
    ui_build::Tap(use->gameObject(), [self] {
        if (self) self->OnUse();
    });
    UISpriteMOD* edit = ui_build::Sprite(back, "ButtonEdit", collection, "Spr_ButtonYellow", 106, 44, 8,
                                         {0.0f, -24.0f, 0.0f});
    ui_build::Caption(edit->gameObject(), "Lab", "KitEditorEdit", 100, 36, 22, 9);
    ui_build::Tap(edit->gameObject(), [self] {
        if (self) self->OnEdit();
    });
    item->backSelected = back;
    // Starts hidden. Its depths of 7 to 9 lie above the icon and the bars at 5, so it covers them
    // once shown.
    back->SetActive(false);
    return item;
}

// Makes a grid that fills perLine cells and then starts a new row. Sorting is by object name,
// which is why entries are named with two digits: Kit02 comes before Kit10, while Kit2 would come
// after it.
engine::UIGrid* Table(GameObject* parent, const char* name, engine::Vector3 at, int perLine, float w,
                      float h) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* grid = go->AddComponent<engine::UIGrid>();
    grid->maxPerLine = perLine;
    grid->cellWidth = w;
    grid->cellHeight = h;
    grid->sorting = engine::UITable::Sorting::Alphabetic;
    // Hidden entries take no cell, so the visible ones close up without gaps.
    grid->hideInactive = true;
    return grid;
}

}  // namespace

// With 12 owned of 40, the localized word is followed by "12 / 40".
std::string ContainerEmoji::FoundText(int32_t owned, int32_t all) {
    return CorvathUtils::GetTextFromSmartLoc("InventaryFound") + " " + std::to_string(owned) + " / " +
           std::to_string(all);
}

// Null while no deck panel is linked.
GameObject* ContainerEmoji::editorParent() const {
    return panelDeck ? panelDeck->gameObject() : nullptr;
}

// Both purchase events are dropped again in OnDisable, so the counts follow purchases only while
// the section is enabled.
void ContainerEmoji::OnEnable() {
    EventsManager::OnBuyEmoji.Add(this, &ContainerEmoji::BuyEmoji);
    EventsManager::OnBuyKit.Add(this, &ContainerEmoji::BuyKit);
}

void ContainerEmoji::OnDisable() {
    EventsManager::OnBuyEmoji.Remove(this, &ContainerEmoji::BuyEmoji);
    EventsManager::OnBuyKit.Remove(this, &ContainerEmoji::BuyKit);
}

// BuildInto already links the panel; the search through the parents covers a container that was
// set up without it.
void ContainerEmoji::Setup() {
    if (!panelDeck) panelDeck = gameObject()->GetComponentInParent<PanelDeck>();
    ChangeDeck(SelectedDeck());
}

// Shows deck id in the slots and renews both tables. When the id matches no deck, or the deck
// lists fewer emojis than there are slots, the slots concerned keep what they showed. The emoji
// table does not get the id: it asks the player which emojis are in the deck, so the player's
// selection should be changed before this call.
void ContainerEmoji::ChangeDeck(int32_t id) {
    const DeckSlots* deck = Deck(id);
    for (size_t i = 0; i < listDeckEmojis.size(); ++i) {
        EmojiItem* slot = listDeckEmojis[i].get();
        if (slot && deck && i < deck->listEmojis.size()) slot->Setup(deck->listEmojis[i]);
    }
    RefreshEmojiTable();
    RefreshKitTable();
}

// Packs the emojis outside the deck into the entries from the front, k being the next free entry.
// With 20 emojis and 8 of them in the deck, entries 0 to 11 are set up and 12 to 19 are hidden.
// Without data or a player k stays 0 and the whole table is hidden.
void ContainerEmoji::RefreshEmojiTable() {
    const GameInfoManager* data = GameInfoManager::Instance();
    const PlayerManager* player = Player();
    size_t k = 0;
    if (data && player) {
        for (const GameInfoManager::Emoji& e : data->listEmojis) {
            if (player->EmojiHasInDeck(e.idEmoji)) continue;
            // Entries are made once in BuildInto, so the loop stops when they run out and does not
            // index past the end.
            if (k >= listEmojis.size()) break;
            if (EmojiItem* entry = listEmojis[k].get()) {
                entry->gameObject()->SetActive(true);
                entry->Setup(e.idEmoji);
            }
            ++k;
        }
    }
    for (; k < listEmojis.size(); ++k) {
        if (EmojiItem* entry = listEmojis[k].get()) entry->gameObject()->SetActive(false);
    }
    // Laid out only after the entries have been shown or hidden, because hidden ones take no cell.
    if (engine::UIGrid* table = tableEmojis.get()) table->Reposition();
    RefreshFounded();
}

// Entry k shows kit k, with no filtering, so the deck's kit stays in the table. Without data the
// count is 0, which hides every entry and keeps the null data pointer from being read.
void ContainerEmoji::RefreshKitTable() {
    const GameInfoManager* data = GameInfoManager::Instance();
    const size_t kits = data ? data->listKits.size() : 0;
    for (size_t k = 0; k < listDeckKits.size(); ++k) {
        KitItem* entry = listDeckKits[k].get();
        if (!entry) continue;
        entry->gameObject()->SetActive(k < kits);
        if (k < kits) entry->Setup(data->listKits[k].idKit);
    }
    if (engine::UIGrid* table = tableKits.get()) table->Reposition();
    RefreshKitFounded();
}

// Counts over the game data and not over the table, so owned emojis in the deck are included. If
// data, player or label is missing, the old text stays.
void ContainerEmoji::RefreshFounded() {
    const GameInfoManager* data = GameInfoManager::Instance();
    const PlayerManager* player = Player();
    if (!data || !player || !labFoundedEmojis) return;
    const auto owned = std::count_if(
        data->listEmojis.begin(), data->listEmojis.end(),
        [&](const GameInfoManager::Emoji& e) { return player->emojisManager.HasEmoji(e.idEmoji); });
    labFoundedEmojis->text(
        FoundText(static_cast<int32_t>(owned), static_cast<int32_t>(data->listEmojis.size())));
}

// Same rule as for the emojis, asking the player for each kit.
void ContainerEmoji::RefreshKitFounded() {
    const GameInfoManager* data = GameInfoManager::Instance();
    const PlayerManager* player = Player();
    if (!data || !player || !labFoundedKits) return;
    const auto owned = std::count_if(data->listKits.begin(), data->listKits.end(),
                                     [&](const GameInfoManager::Kit& k) { return player->HasKit(k.idKit); });
    labFoundedKits->text(FoundText(static_cast<int32_t>(owned), static_cast<int32_t>(data->listKits.size())));
}

// The id is not needed, since the count is taken afresh from the player. The purchase must
// therefore be recorded there before the event is sent.
void ContainerEmoji::BuyEmoji(int32_t /*id*/) {
    RefreshFounded();
}

// As with emojis, the kit must already belong to the player when this runs.
void ContainerEmoji::BuyKit(int32_t /*id*/) {
    RefreshKitFounded();
}

// Goes through all entries, so the caller need not know which one was selected.
void ContainerEmoji::DeselectAllKits() {
    for (auto& kit : listDeckKits) {
        if (KitItem* entry = kit.get()) entry->Deselect();
    }
}

void ContainerEmoji::OpenEditKit() {
    if (PanelEditKit* editor = PanelEditKit::Instance(editorParent())) editor->Show(0.0f);
}

// Starts placing emoji id: both collections give way to the preview, the panel's options are
// hidden, and the deck slots wobble as a sign that one of them is to be tapped. The id is kept in
// idEmojiSelected for that tap.
void ContainerEmoji::ActiveChangeEmoji(int32_t id) {
    if (collectionEmoji) collectionEmoji->SetActive(false);
    if (collectionKit) collectionKit->SetActive(false);
    if (changeEmojiContainer) changeEmojiContainer->SetActive(true);
    if (EmojiItem* preview = emojiItemChange.get()) preview->Setup(id);
    isModeChange = true;
    idEmojiSelected = id;
    if (PanelDeck* deck = panelDeck.get()) deck->ShowOptions(false);
    engine::CosmeticRandom& random = engine::CosmeticRandom::Shared();
    for (auto& ref : listDeckEmojis) {
        EmojiItem* slot = ref.get();
        if (!slot) continue;
        GameObject* go = slot->gameObject();
        // Ends a wobble still running from an earlier call, so that two tweens never turn the same
        // slot.
        engine::DOKill(go);
        // Starts at one end of the swing: from +5 the tween runs to -5 in 0.2 s and back, evenly
        // around upright.
        go->SetLocalRotation(kWobbleDegrees);
        // With -1 loops the swing has no end of its own and runs until ActiveCollection kills it.
        // The random delay for each slot keeps the eight from moving in step.
        engine::DOLocalRotate(go, -kWobbleDegrees, kWobbleTime)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetDelay(random.Range(0.1f, 0.2f));
    }
}

// Ends the change mode and brings both collections back. idEmojiSelected keeps its last value, so
// isModeChange alone tells whether an emoji is being placed. The tables are not refilled here.
void ContainerEmoji::ActiveCollection() {
    if (collectionEmoji) collectionEmoji->SetActive(true);
    if (collectionKit) collectionKit->SetActive(true);
    if (changeEmojiContainer) changeEmojiContainer->SetActive(false);
    isModeChange = false;
    if (PanelDeck* deck = panelDeck.get()) deck->ShowOptions(true);
    for (auto& ref : listDeckEmojis) {
        EmojiItem* slot = ref.get();
        if (!slot) continue;
        GameObject* go = slot->gameObject();
        // The tween must be killed before the rotation is reset, or its next step would turn the
        // slot again.
        engine::DOKill(go);
        go->SetLocalScale(engine::Vector3::one());
        go->SetLocalRotation(0.0f);
    }
}

// Creates the whole section and links panel and container to each other. It sets only structure
// and placeholders; Setup must follow to show the player's deck, kits and counts.
ContainerEmoji* ContainerEmoji::BuildInto(GameObject* content, PanelDeck* deck) {
    auto* container = GameObject::Create("ContainerEmoji", content)->AddComponent<ContainerEmoji>();
    container->panelDeck = deck;
    if (deck) deck->containerEmoji = container;
    GameObject* root = container->gameObject();

    // The deck's eight slots, two rows of four.
    for (int32_t i = 0; i < DeckSlots::kEmojis; ++i) {
        // Four columns 150 apart, centred on 0, with the second row 100 lower: slot 5 is column 1
        // of that row, at x -75 and y 210.
        EmojiItem* slot =
            MakeEmoji(root, "Slot" + std::to_string(i),
                      {-225.0f + 150.0f * float(i % 4), i < 4 ? 310.0f : 210.0f, 0.0f}, 88, 5, container);
        // Only the deck slots get an index here; table entries and the preview keep the item's
        // default.
        slot->idSlot = i;
        container->listDeckEmojis.emplace_back(slot);
    }

    // The other emojis, six to a row.
    GameObject* emojis = GameObject::Create("CollectionEmoji", root);
    container->labFoundedEmojis =
        ui_build::Label(emojis, "LabFoundedEmojis", 600, 36, 26, 4, {0.0f, 135.0f, 0.0f}, kDimText);
    // Six columns of 100 starting at x -250 reach 250, which centres the table.
    engine::UIGrid* emojiTable = Table(emojis, "TableEmojis", {-250.0f, 70.0f, 0.0f}, 6, 100.0f, 92.0f);
    container->tableEmojis = emojiTable;
    const GameInfoManager* data = GameInfoManager::Instance();
    // Without game data no entries are made, and the table stays empty even if data arrives later.
    const size_t emojiCount = data ? data->listEmojis.size() : 0;
    // One entry for every emoji, including those now in the deck, so there are enough whichever
    // emojis a deck holds.
    for (size_t k = 0; k < emojiCount; ++k) {
        container->listEmojis.emplace_back(
            MakeEmoji(emojiTable->gameObject(), "Emoji" + CorvathUtils::TwoDigits(static_cast<int32_t>(k)),
                      {}, 76, 5, container));
    }
    container->collectionEmoji = emojis;

    // The kits, four to a row, with the editor's button.
    GameObject* kits = GameObject::Create("CollectionKit", root);
    container->labFoundedKits =
        ui_build::Label(kits, "LabFoundedKits", 400, 36, 26, 4, {-100.0f, -95.0f, 0.0f}, kDimText);
    UISpriteMOD* edit = ui_build::Sprite(kits, "ButtonEditKit", engine::UIResources::GetAtlas("Collection"),
                                         "Spr_ButtonYellow", 200, 56, 4, {200.0f, -95.0f, 0.0f});
    ui_build::Caption(edit->gameObject(), "Lab", "KitEditorEdit", 190, 44, 26, 5);
    // The button's tap tests this Ref, as the items' taps do.
    engine::Ref<ContainerEmoji> self(container);
    ui_build::Tap(edit->gameObject(), [self] {
        if (self) self->OpenEditKit();
    });
    // Four columns of 150 starting at x -225 reach 225, in line with the deck slots above.
    engine::UIGrid* kitTable = Table(kits, "TableKits", {-225.0f, -175.0f, 0.0f}, 4, 150.0f, 135.0f);
    container->tableKits = kitTable;
    const size_t kitCount = data ? data->listKits.size() : 0;
    for (size_t k = 0; k < kitCount; ++k) {
        container->listDeckKits.emplace_back(MakeKit(
            kitTable->gameObject(), "Kit" + CorvathUtils::TwoDigits(static_cast<int32_t>(k)), container));
    }
    container->collectionKit = kits;

    // The change mode: the emoji being placed, with a line saying where it goes.
    GameObject* change = GameObject::Create("ChangeEmoji", root);
    // The preview is made like any other emoji; ActiveChangeEmoji gives it the picture of the
    // emoji being placed.
    container->emojiItemChange = MakeEmoji(change, "EmojiChange", {0.0f, 20.0f, 0.0f}, 110, 5, container);
    ui_build::Caption(change, "LabChange", "EmojiChooseSlot", 600, 44, 28, 4, {0.0f, -70.0f, 0.0f});
    // Stays hidden until ActiveChangeEmoji, so the section opens on the collections.
    change->SetActive(false);
    container->changeEmojiContainer = change;
    return container;
}
