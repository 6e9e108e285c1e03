/*
 * Runs the deck tab: it fills the deck slots, builds a collection card for each game data row with
 * an id above 0, and hides those that sit in the selected deck. Awake makes the card list, Setup
 * hands it to the cards, and ChangeDeck fills the slots. Card taps reach the container through
 * DeckCardList. A change of deck, a new card or a new language ends in CheckCardsInDeck, which
 * brings visibility, order, average and found count up to date together. The selected card lives
 * in the list, while the change mode is flagged both there and in the container.
 */
#include "rewards/ContainerDeck.h"

#include <string>

#include "cards/CardItem.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "rewards/CollectionRules.h"
#include "rewards/PanelCardStats.h"
#include "rewards/PanelDeck.h"
#include "ui/UILabelMOD.h"

using Type = Structs::CardUIType;

namespace {

// Null while there is no game manager or it holds no player, so callers test the result.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The cards' list: keeps the selected card and hands the cards' taps to the deck container.
class DeckCardList : public CardItemContainer {
  public:
    engine::Ref<ContainerDeck> deck;

    // Clears the list's own flag first; ActiveCollection then clears both flags and swaps the
    // containers back.
    void DeactiveChangeCard() override {
        isChangeMode = false;
        if (ContainerDeck* d = deck.get()) d->ActiveCollection();
    }
    void CheckCardsInDeck() override {
        if (ContainerDeck* d = deck.get()) d->CheckCardsInDeck();
    }
    void ShowInfoCard(CardItem& card) override {
        if (ContainerDeck* d = deck.get()) d->ShowInfoCard(card.idCard);
    }
    void ActiveChangeCard(CardItem& card) override {
        if (ContainerDeck* d = deck.get()) d->ActiveChangeCard(card.idCard);
    }
};

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

}  // namespace

// A list that is already set is kept. Otherwise one is added to this same object and pointed back
// here, since it can forward nothing without its deck reference.
void ContainerDeck::Awake() {
    if (!cardList) {
        auto* list = gameObject()->AddComponent<DeckCardList>();
        list->deck = this;
        cardList = list;
    }
}

// Each handler added here is removed in OnDisable, so a disabled container gets no events.
void ContainerDeck::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &ContainerDeck::ChangeLanguage);
    EventsManager::OnGetNewCard.Add(this, &ContainerDeck::CheckCardsInDeck);
}

void ContainerDeck::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &ContainerDeck::ChangeLanguage);
    EventsManager::OnGetNewCard.Remove(this, &ContainerDeck::CheckCardsInDeck);
}

CardItem* ContainerDeck::cardItemSelected() const {
    const CardItemContainer* list = cardList.get();
    return list ? list->cardSelected.get() : nullptr;
}

// Needs cardList, so Awake must have run. The slots and the change card get the list here, and the
// collection cards get it in CreateCards. The deck slots stay unfilled until ChangeDeck.
void ContainerDeck::Setup() {
    sortSelected = Structs::SortCards::Arena;
    for (auto& ref : listCardsDeck) {
        if (CardItem* slot = ref.get()) slot->container = cardList;
    }
    if (CardItem* change = cardItemChange.get()) change->container = cardList;
    CreateCards();
    LocateSortCard();
    ActiveCollection();
    // The panel is asked for only if it already exists, as there is nothing to hide otherwise.
    if (PanelCardStats::isValid()) PanelCardStats::Instance()->Hide(true, 0.0f);
}

// Without game data or a grid it returns before touching anything, so the old cards stay.
// Otherwise it destroys them and builds the collection anew, which makes it safe to call again
// without doubling cards.
void ContainerDeck::CreateCards() {
    const GameInfoManager* data = GameInfoManager::Instance();
    PlayerManager* player = Player();
    engine::UIGrid* grid = tableCards.get();
    if (!data || !grid) return;
    for (auto& ref : listCardsCollection) {
        if (CardItem* card = ref.get()) engine::GameObject::Destroy(card->gameObject());
    }
    listCardsCollection.clear();
    for (const GameInfoManager::CardStats& row : data->listCards) {
        // Rows with an id of 0 or less are not cards; an empty slot is shown with id 0 too.
        if (row.idCard <= 0) continue;
        CardItem* card = CardItem::Create(grid->gameObject());
        if (!card) continue;
        card->container = cardList;
        card->Setup(row.idCard, Type::Collection);
        // Set after Setup because the name depends on the card's owner state, and the grid orders
        // by that name.
        card->gameObject()->SetName(CollectionRules::SortName(row, card->cardPlayer.owner, sortSelected));
        // Cards in the deck are created as well and only hidden, so a later change of deck needs
        // no new objects.
        const bool inDeck = player && player->CardHasInDeck(row.idCard, player->deckselected);
        card->gameObject()->SetActive(!inDeck);
        listCardsCollection.push_back(card);
    }
    grid->repositionNow(true);
}

// An id outside the player's decks leaves deck null, and each slot is then set up with card 0; the
// same happens to slots beyond the end of the deck's card list. CheckCardsInDeck filters by the
// player's deckselected and not by id, so the caller must keep the two equal for the collection to
// match the slots.
void ContainerDeck::ChangeDeck(int32_t id) {
    const PlayerManager* player = Player();
    const DeckSlots* deck = player && id >= 0 && static_cast<size_t>(id) < player->listCardsSlots.size()
                                ? &player->listCardsSlots[static_cast<size_t>(id)]
                                : nullptr;
    for (size_t i = 0; i < listCardsDeck.size(); ++i) {
        CardItem* slot = listCardsDeck[i].get();
        if (!slot) continue;
        const int32_t idCard = deck && i < deck->listCards.size() ? deck->listCards[i] : 0;
        slot->Setup(idCard, static_cast<int32_t>(i), Type::Deck);
    }
    CheckCardsInDeck();
}

// Hides the selected deck's cards in the collection, then rebuilds order, average and found count.
// Owned cards are counted over hidden ones too, so moving a card between deck and collection
// leaves the count unchanged.
void ContainerDeck::CheckCardsInDeck() {
    const PlayerManager* player = Player();
    const GameInfoManager* data = GameInfoManager::Instance();
    int32_t owned = 0;
    for (auto& ref : listCardsCollection) {
        CardItem* card = ref.get();
        if (!card) continue;
        const bool inDeck = player && player->CardHasInDeck(card->idCard, player->deckselected);
        card->gameObject()->SetActive(!inDeck);
        if (card->cardPlayer.owner) ++owned;
    }
    RefreshOrderCards();
    UpdateAverageCost();
    if (UILabelMOD* label = labCardFounded.get()) {
        // One row is taken off for the entry that is not a card: 41 rows give a total of 40.
        const int32_t total = data ? static_cast<int32_t>(data->listCards.size()) - 1 : 0;
        label->text(CorvathUtils::GetTextFromSmartLoc("InventaryFound") + " " + std::to_string(owned) +
                    " / " + std::to_string(total));
    }
}

// The grid sorts by object name, so every card is renamed for the current sort before the grid is
// laid out. The collider comes last, as its height follows the owned cards.
void ContainerDeck::RefreshOrderCards() {
    for (auto& ref : listCardsCollection) {
        CardItem* card = ref.get();
        if (!card) continue;
        card->gameObject()->SetName(
            CollectionRules::SortName(card->cardStat, card->cardPlayer.owner, sortSelected));
    }
    if (engine::UIGrid* grid = tableCards.get()) grid->repositionNow(true);
    RefreshCollider();
}

// Drops the selection before the cards move, both on the cards and in the list, so that no card
// stays selected at a new place. Then it steps to the next sort, and the label and the names
// follow.
void ContainerDeck::ChangeSortCards() {
    for (auto& ref : listCardsCollection) {
        if (CardItem* card = ref.get()) card->UnSelectCard();
    }
    if (CardItemContainer* list = cardList.get()) list->cardSelected = nullptr;
    sortSelected = CollectionRules::NextSort(sortSelected);
    LocateSortCard();
    RefreshOrderCards();
}

void ContainerDeck::LocateSortCard() {
    if (UILabelMOD* label = labSort.get())
        label->text(CorvathUtils::GetTextFromSmartLoc(CollectionRules::SortTextKey(sortSelected)));
}

// The average is 0 without a player. The label gets one decimal, while the staged mission value is
// the unformatted average.
void ContainerDeck::UpdateAverageCost() {
    const PlayerManager* player = Player();
    const float average = player ? player->GetAverageCardDeck() : 0.0f;
    if (UILabelMOD* label = labCostAverageElixir.get()) {
        label->text(CorvathUtils::GetTextFromSmartLoc("InventaryAverageCost") + " " +
                    CollectionRules::Fixed(average, 1));
    }
    PersistentDataObject::Stage(PersistentDataObject::FLOAT_PARAMS::missionDeckAverage, average);
}

// Enters the change mode: the collection gives way to the chosen card, the scroll returns to its
// start and its collider is switched off until ActiveCollection. Both mode flags must be set,
// since OnReset reads the container's and the cards' list keeps its own.
void ContainerDeck::ActiveChangeCard(int32_t idCard) {
    SetActive(collectionCardsContainer, false);
    SetActive(changeCardContainer, true);
    if (CardItem* change = cardItemChange.get()) change->Setup(idCard, Type::CollectionChange);
    PanelDeck* deck = panelDeck.get();
    if (deck && deck->scrollDeck) deck->scrollDeck->ResetPosition();
    if (deck && deck->colliderScroll) deck->colliderScroll->SetEnabled(false);
    isModeChange = true;
    if (CardItemContainer* list = cardList.get()) list->isChangeMode = true;
    ShowOptions(false);
}

// Undoes each step of ActiveChangeCard except the scroll reset. Setup also uses it to put the tab
// in its starting state.
void ContainerDeck::ActiveCollection() {
    SetActive(collectionCardsContainer, true);
    SetActive(changeCardContainer, false);
    PanelDeck* deck = panelDeck.get();
    if (deck && deck->colliderScroll) deck->colliderScroll->SetEnabled(true);
    isModeChange = false;
    if (CardItemContainer* list = cardList.get()) list->isChangeMode = false;
    ShowOptions(true);
    RefreshCollider();
}

void ContainerDeck::DeactiveCollection() {
    SetActive(collectionCardsContainer, false);
}

void ContainerDeck::ShowOptions(bool show) {
    if (PanelDeck* deck = panelDeck.get()) deck->ShowOptions(show);
}

// Sizes the scroll area to the collection from the owned count, the number of data rows and the
// row heights set on the container. It does nothing until the data, the panel and its collider are
// all there.
void ContainerDeck::RefreshCollider() {
    const GameInfoManager* data = GameInfoManager::Instance();
    PanelDeck* deck = panelDeck.get();
    if (!data || !deck || !deck->colliderScroll) return;
    // Every owned card above 0, the deck's included.
    int32_t owned = 0;
    for (auto& ref : listCardsCollection) {
        const CardItem* card = ref.get();
        if (card && card->cardPlayer.owner) ++owned;
    }
    const int32_t height =
        CollectionRules::ColliderHeight(owned, static_cast<int32_t>(data->listCards.size()),
                                        initHeighCollider, heighRowRestCollider, heighRowFoundedCollider);
    // The collider fits its widget.
    if (auto* widget = deck->colliderScroll->gameObject()->GetComponent<engine::UIWidget>())
        widget->height(height);
    // Follows the height change, so the background's anchors are worked out from the new size.
    if (engine::UIWidget* back = backCardCollection.get()) back->UpdateAnchors();
}

void ContainerDeck::ShowInfoCard(int32_t idCard) {
    PanelCardStats* panel = PanelCardStats::Instance();
    if (!panel) return;
    panel->Show(0.0f);
    panel->Setup(idCard);
}

// Goes back one step per call: in change mode it only leaves the mode, and the selection is
// cleared by a further call.
void ContainerDeck::OnReset() {
    if (isModeChange) {
        ActiveCollection();
        return;
    }
    if (CardItem* selected = cardItemSelected()) {
        selected->UnSelectCard();
        if (CardItemContainer* list = cardList.get()) list->cardSelected = nullptr;
    }
}

// CheckCardsInDeck renews the found count's text; the sort label is not part of it and needs its
// own call.
void ContainerDeck::ChangeLanguage() {
    UpdateAverageCost();
    CheckCardsInDeck();
    LocateSortCard();
}
