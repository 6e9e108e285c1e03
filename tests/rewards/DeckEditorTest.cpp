// The deck screen's cards in the real menu: the slots of the chosen deck, the collection around it, the
// change mode, the sort and the deck buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardItem.h"
#include "core/EventsManager.h"
#include "rewards/ButtonDeck.h"
#include "rewards/ContainerDeck.h"
#include "rewards/PanelDeck.h"
#include "tests/ui/MenuFixture.h"
#include "ui/UILabelMOD.h"

namespace {

using Rarity = Structs::CardRarity;
using Type = Structs::CardUIType;

// Each test fills `data` and `player` through AddCard() and SetDeck() first and calls OpenMenu()
// after that. The checks then read the live widgets through Cards(). A test that changes the
// player's data with the menu already open calls the matching refresh itself, such as
// CheckCardsInDeck() or UpdateAverageCost().
class DeckEditorTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        GameInfoManager::CardStats basic;
        // With this entry at index 0, cards added in order from id 1 sit at the index equal to
        // their id.
        data.listCards.push_back(basic);  // card 0, the empty card
    }
    // Card id with a cost; owned with `copies` when owned.
    void AddCard(int32_t id, int32_t cost, int32_t stadium, bool owned) {
        GameInfoManager::CardStats stats;
        stats.idCard = id;
        stats.costElixir = cost;
        stats.idStadiums = stadium;
        stats.cardRarity = Rarity::Common;
        stats.cardType = Structs::CardType::Character;
        data.listCards.push_back(stats);
        // An unowned card stays in the game data alone, with no CardPlayer entry for the player.
        if (!owned) return;
        CardPlayer card(id, 1);
        card.level = 1;
        card.owner = true;
        player->cardsManager.listCards.push_back(card);
    }
    // `index` must be 0 to 2. The resize leaves the other decks' cards as they were and makes
    // missing decks empty. Only the player's data changes here, not the widgets.
    void SetDeck(int32_t index, std::vector<int32_t> cards) {
        player->listCardsSlots.resize(3);
        player->listCardsSlots[static_cast<size_t>(index)].listCards = std::move(cards);
    }
    ContainerDeck* Cards() const { return screens->panelDeck->containerDeck.get(); }
    // Ids of the active cards, in the order of the list. Cards of the chosen deck are told apart
    // by their inactive objects, and unowned cards count as shown.
    std::vector<int32_t> Shown() const {
        std::vector<int32_t> ids;
        for (auto& card : Cards()->listCardsCollection) {
            if (card && card->gameObject()->activeSelf()) ids.push_back(card->idCard);
        }
        return ids;
    }
    // Reads the order from the objects' names, compared as text, and not from their place in
    // listCardsCollection. Equal names would fall back to the card id.
    std::vector<int32_t> ShownInGridOrder() const {
        std::vector<std::pair<std::string, int32_t>> named;
        for (auto& card : Cards()->listCardsCollection) {
            if (card && card->gameObject()->activeSelf())
                named.push_back({card->gameObject()->name(), card->idCard});
        }
        std::sort(named.begin(), named.end());
        std::vector<int32_t> ids;
        for (auto& [name, id] : named) ids.push_back(id);
        return ids;
    }
};

TEST_F(DeckEditorTest, TheCollectionShowsTheCardsOutsideTheChosenDeckAndCountsEveryOwnedCard) {
    for (int32_t id = 1; id <= 10; ++id) AddCard(id, 2, 0, id <= 9);
    SetDeck(0, {1, 2, 3, 4, 5, 6, 7, 8});
    SetDeck(1, {2, 3, 4, 5, 6, 7, 8, 9});
    player->deckselected = 0;
    OpenMenu();

    // Deck 0 holds 1 to 8, which leaves the owned 9 and the unowned 10.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{9, 10}));
    // The eight cards in the deck count as found too; the empty card 0 is not in the total.
    EXPECT_EQ(Cards()->labCardFounded->text(), "Found 9 / 10");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Cards()->listCardsDeck[static_cast<size_t>(i)]->idCard, i + 1);

    // The second deck holds 9 as well: nothing of the owned cards is left to show.
    screens->panelDeck->listButtonsDeck[1]->OnClick();
    EXPECT_EQ(player->deckselected, 1);
    // Deck 1 holds 2 to 9, so card 1 returns to the collection and 9 leaves it.
    EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 10}));
    SetDeck(1, {1, 2, 3, 4, 5, 6, 7, 9});
    // SetDeck() wrote only the player's list; this call brings the collection in line with it,
    // with 8 now outside the deck and 1 inside.
    Cards()->CheckCardsInDeck();
    EXPECT_EQ(Shown(), (std::vector<int32_t>{8, 10}));
}

TEST_F(DeckEditorTest, TappingTheChosenDeckAgainSavesNothing) {
    for (int32_t id = 1; id <= 8; ++id) AddCard(id, 2, 0, true);
    SetDeck(0, {1, 2, 3, 4, 5, 6, 7, 8});
    player->deckselected = 0;
    OpenMenu();
    // Drops whatever was pooled up to here, so a value found later comes from the taps below.
    player->poolSaveData.reset();
    int crests = 0;
    // The address of `crests` is the key for both Add and Remove. The handler holds a reference to
    // this local, so it has to be removed before the test returns.
    EventsManager::OnChangeCrest.Add(&crests, "test", [&] { ++crests; });

    screens->panelDeck->listButtonsDeck[0]->OnClick();
    EXPECT_FALSE(player->poolSaveData.has_value());
    EXPECT_EQ(crests, 0);

    screens->panelDeck->listButtonsDeck[2]->OnClick();
    ASSERT_TRUE(player->poolSaveData.has_value());
    const auto& fields = player->poolSaveData->listFieldsValues;
    // The saved value is the index from 0, while the analytics name below counts decks from 1:
    // index 2 gives "cartas_equipo_3".
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                            [](const auto& f) { return f.key == "deckselected" && f.value == "2"; }));
    EXPECT_EQ(crests, 1);
    EXPECT_EQ(screens->panelDeck->buttonDeckSelected.get(), screens->panelDeck->listButtonsDeck[2].get());
    EXPECT_EQ(AnalyticsScreen(), "cartas_equipo_3");
    EventsManager::OnChangeCrest.Remove(&crests, "test");
}

TEST_F(DeckEditorTest, TheAverageCostDividesBySixBeforeTwoWins) {
    // Costs 1..7 add up to 28; card 8 costs nothing and is left out of the count.
    for (int32_t id = 1; id <= 8; ++id) AddCard(id, id == 8 ? 0 : id, 0, true);
    SetDeck(0, {1, 2, 3, 4, 5, 6, 7, 8});
    player->deckselected = 0;
    player->stats_matchs_wins = 1;
    OpenMenu();
    // 28 / 6 = 4.67, shown as 4.7, although seven cards have a cost.
    EXPECT_EQ(Cards()->labCostAverageElixir->text(), "Average elixir cost 4.7");
    player->stats_matchs_wins = 2;
    Cards()->UpdateAverageCost();
    // From two wins on the divisor is the number of cards with a cost: 28 / 7 = 4.0. Counting card
    // 8 would give 3.5.
    EXPECT_EQ(Cards()->labCostAverageElixir->text(), "Average elixir cost 4.0");
}

TEST_F(DeckEditorTest, SortingKeepsOwnedCardsFirstAndCyclesThroughItsThreeKeys) {
    AddCard(1, 2, 0, true);
    AddCard(2, 5, 0, true);
    AddCard(3, 1, 2, true);
    AddCard(4, 1, 0, false);
    AddCard(5, 3, 1, true);
    // An empty deck leaves all five cards in the collection.
    SetDeck(0, {});
    OpenMenu();

    // Stadiums 0, 0, 1, 2 for the owned cards; card 4 is also stadium 0 but comes last because it
    // is unowned.
    EXPECT_EQ(ShownInGridOrder(), (std::vector<int32_t>{1, 2, 5, 3, 4}));  // by stadium
    Cards()->ChangeSortCards();
    // Costs 1, 2, 3, 5, then the unowned card 4 in spite of its cost of 1.
    EXPECT_EQ(ShownInGridOrder(), (std::vector<int32_t>{3, 1, 5, 2, 4}));  // by elixir
    EXPECT_EQ(Cards()->labSort->text(), "By elixir");
    Cards()->ChangeSortCards();
    // Every card here is Common, so only the chosen key is checked, not an order.
    EXPECT_EQ(Cards()->sortSelected, Structs::SortCards::Quality);
    Cards()->ChangeSortCards();
    EXPECT_EQ(Cards()->sortSelected, Structs::SortCards::Arena);
    EXPECT_EQ(Cards()->labSort->text(), "By stadium");
}

TEST_F(DeckEditorTest, ASwapPutsTheCardInTheSlotAndTheReplacedCardBackInTheCollection) {
    for (int32_t id = 1; id <= 10; ++id) AddCard(id, 2, 0, true);
    SetDeck(0, {1, 2, 3, 4, 5, 6, 7, 8});
    player->deckselected = 0;
    OpenMenu();
    CardItem* nine = nullptr;
    for (auto& card : Cards()->listCardsCollection) {
        if (card->idCard == 9) nine = card.get();
    }
    ASSERT_NE(nine, nullptr);

    nine->OnClick();
    EXPECT_EQ(Cards()->cardItemSelected(), nine);
    // Use acts on the card the tap has just selected and starts the change mode; the deck itself
    // is not touched until a slot is tapped.
    nine->OnButtonUse();
    EXPECT_TRUE(Cards()->isModeChange);
    EXPECT_FALSE(Cards()->collectionCardsContainer->activeSelf());
    EXPECT_EQ(Cards()->cardItemChange->idCard, 9);
    EXPECT_FALSE(screens->panelDeck->listButtonsDeck[0]->gameObject()->activeSelf());

    Cards()->listCardsDeck[2]->OnClick();  // slot 3 held card 3
    EXPECT_FALSE(Cards()->isModeChange);
    // Card 9 takes the exact position of card 3, and the other seven keep theirs.
    EXPECT_EQ(player->listCardsSlots[0].listCards, (std::vector<int32_t>{1, 2, 9, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Cards()->listCardsDeck[2]->idCard, 9);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{3, 10}));
    EXPECT_TRUE(screens->panelDeck->listButtonsDeck[0]->gameObject()->activeSelf());

    // The change card itself leaves the mode with the deck as it was.
    for (auto& card : Cards()->listCardsCollection) {
        if (card->idCard == 10) {
            card->OnClick();
            // Enters the change mode a second time, now with card 10, to leave it without a swap.
            card->OnButtonUse();
        }
    }
    Cards()->cardItemChange->OnClick();
    EXPECT_FALSE(Cards()->isModeChange);
    EXPECT_EQ(player->listCardsSlots[0].listCards, (std::vector<int32_t>{1, 2, 9, 4, 5, 6, 7, 8}));
    // Leaving the mode this way also clears the selection.
    EXPECT_EQ(Cards()->cardItemSelected(), nullptr);
}

}  // namespace
