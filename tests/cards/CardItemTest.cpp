// The menu card: what each context shows of an owned card, the grey cards, the bar at the last level and
// with enough cards, the mirror card's cost, redrawing on a card change, selection and taps in a list.
#include "cards/CardItem.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/EventsManager.h"
#include "engine/ui/UIProgressBar.h"
#include "menu/MenuDirector.h"
#include "pitch/FXBarFull.h"
#include "rewards/ProgressCard.h"
#include "tests/support/RewardsFixture.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace rewards_test {
namespace {

using UI = Structs::CardUIType;

// A list that records what the card asks of it.
class RecordingList : public CardItemContainer {
  public:
    void ShowInfoCard(CardItem& card) override { infoShown = card.idCard; }
    // isChangeMode belongs to the base list and not to this recorder. The override has to turn it
    // on, because a deck slot tapped later takes the chosen card only while the list is in that
    // mode.
    void ActiveChangeCard(CardItem& card) override {
        isChangeMode = true;
        changeFor = card.idCard;
    }
    void AddPetitionCard(int32_t idCard) override { petition = idCard; }
    void ShowCancelWait(int32_t gems, TimeSpan left, Structs::CardRarity) override {
        cancelGems = gems;
        cancelLeft = left;
    }
    void CheckCardsInDeck() override { ++deckChecks; }

    // -1 means the card never made that request, so a test can tell silence from a request for
    // card 0. The deck checks are counted instead, so that a double call shows up.
    int32_t infoShown = -1, changeFor = -1, petition = -1, cancelGems = -1, deckChecks = 0;
    TimeSpan cancelLeft{-1};
};

class CardItemTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi();
        list = uiRoot->AddComponent<RecordingList>();
        menu = uiRoot->AddComponent<MenuDirector>();
        menu->panelInfoText = PanelInfoText::Create(uiRoot, 50);
    }
    // Every card made here hangs under the same root and shares the one list. That sharing lets a
    // test with two cards see one selection replace the other.
    CardItem* Make() {
        CardItem* item = CardItem::Create(uiRoot);
        item->container = list;
        return item;
    }
    // Looks at the whole chain of parents, so a part counts as hidden when its holder is switched
    // off. A null part counts as hidden too, which means an expectation of "not shown" also passes
    // for a part that does not exist.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static std::string Picture(CardItem* item) { return item->card->spriteName(); }

    RecordingList* list = nullptr;
    MenuDirector* menu = nullptr;
};

// Card 3 is owned with four copies, so nothing in the table comes from a missing card. The label
// and its backing must agree on the level column, and the bar and its backing on the bar column.
TEST_F(CardItemTest, EachContextShowsItsPartsOfAnOwnedCard) {
    Own({3}, 4);
    struct Case {
        UI type;
        bool level, cost, bar;
    } cases[] = {
        {UI::Deck, true, true, true},
        {UI::Collection, true, true, true},
        {UI::CollectionChange, true, true, true},
        {UI::Stadium, false, false, false},
        {UI::Shop, true, true, true},
        {UI::InfoCard, true, true, true},
        {UI::Profile, true, false, false},
        {UI::Petitions, true, true, true},
        {UI::Tips, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new widget for each context, so a part switched off by one row cannot stay off and
        // satisfy the next.
        CardItem* item = Make();
        item->Setup(3, c.type);
        EXPECT_EQ(Picture(item), "Card3");
        EXPECT_FALSE(item->isDisabled);
        EXPECT_EQ(Shown(item->labLevel.get()), c.level);
        EXPECT_EQ(Shown(item->backLevel.get()), c.level);
        EXPECT_EQ(Shown(item->containerCost.get()), c.cost);
        EXPECT_EQ(Shown(item->progressCard.get()), c.bar);
        EXPECT_EQ(Shown(item->backCard.get()), c.bar);
    }
}

TEST_F(CardItemTest, AnUnownedCardInTheCollectionIsGreyWithoutLevelCostOrBar) {
    CardItem* item = Make();
    item->Setup(21, UI::Collection);
    EXPECT_TRUE(item->isDisabled);
    EXPECT_EQ(Picture(item), "Card21Bn");
    EXPECT_FALSE(Shown(item->labLevel.get()));
    EXPECT_FALSE(Shown(item->containerCost.get()));
    EXPECT_FALSE(Shown(item->progressCard.get()));
    EXPECT_FALSE(Shown(item->backCard.get()));
    // The lookup returns each key unchanged except one, whose text keeps its # mark. Reading
    // "Arena 4 or later" afterwards therefore proves that the widget put the number in and that
    // the panel got the finished text.
    CorvathUtils::SetTextLookup([](std::string_view key) {
        return key == "CardUnlockedArena" ? std::string("Arena # or later") : std::string(key);
    });
    // A tap on the grey card must explain itself in the info panel and stop there, without
    // selecting the card.
    item->OnClick();
    EXPECT_EQ(menu->panelInfoText->labText->text(), "Arena 4 or later");
    EXPECT_FALSE(item->isSelected());
    // In a deck slot the same card is not greyed.
    item->Setup(21, UI::Deck);
    EXPECT_EQ(Picture(item), "Card21");
}

TEST_F(CardItemTest, AStadiumCardIsGreyBelowItsStadiumAndShowsOnlyItsRarityBeyondTenThousandCups) {
    // One cup above ten thousand puts stadium 4 just past the limit. With the player in stadium 1,
    // card 4 of stadium 0 is within reach, while card 22 is both out of reach and beyond the
    // limit, so only its rarity may be shown.
    data.listStadiums[4].cups = 10001;
    CardItem* item = Make();
    player->stadium = 1;
    item->Setup(4, UI::Stadium);  // a Common of stadium 0
    EXPECT_EQ(Picture(item), "Card4");
    item->Setup(22, UI::Stadium);  // a Rare of stadium 4
    EXPECT_TRUE(item->isDisabled);
    EXPECT_EQ(Picture(item), "CardRare");
}

TEST_F(CardItemTest, ADeckSlotHoldingNoCardIsHidden) {
    CardItem* item = Make();
    // Id 0 stands for an empty place in the deck, and the second argument is the slot.
    item->Setup(0, 2, UI::Deck);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    Own({5});
    // The same widget is set up again on purpose: hiding for an empty place must be undone when a
    // card arrives, and the slot number must survive.
    item->Setup(5, 2, UI::Deck);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->idSlot, 2);
}

TEST_F(CardItemTest, TheMirrorCardNeverShowsACost) {
    // The game data is replaced by two cards, so card 29 exists here as a spell. The contexts
    // looped over are five of the six in which an ordinary card shows its cost.
    FillGameData(data, {{0, Rarity::Common, 0}, {29, Rarity::Epic, 0, Structs::CardType::Spell}});
    Own({29}, 1);
    for (UI type : {UI::Deck, UI::Collection, UI::Shop, UI::InfoCard, UI::Petitions}) {
        CardItem* item = Make();
        item->Setup(29, type);
        EXPECT_FALSE(Shown(item->containerCost.get())) << static_cast<int>(type);
        // The level must still be visible. Without this check a card that was hidden altogether
        // would pass the cost check as well.
        EXPECT_TRUE(Shown(item->labLevel.get()));
    }
}

// The bar's value is the count over the ten cards needed, held at 1: 4 gives 0.4, while 12 would
// give 1.2 and shows as 1. The last four rows sit at the last levels 11, 9, 5 and 13. There the
// label ends in MAX and the bar is full whatever the count, yet neither glow nor arrow runs, since
// 37 spare cards cannot buy another level.
TEST_F(CardItemTest, TheBarByCountAndLevel) {
    // Ten cards take any card to its next level (fixture economy); a Rare's last level is 11.
    struct Case {
        int32_t id, level, count;
        const char* label;
        const char* foreground;
        const char* arrow;
        float value;
        bool glow, moving;
        const char* info;
    } cases[] = {
        {1, 2, 4, "4 / 10", "Spr_BarBlue", "Spr_ArrowAzul", 0.4f, false, false, "InventaryInfo"},
        {1, 2, 12, "12 / 10", "Spr_BarYellow", "Spr_ArrowYellow", 1.0f, true, true, "InventaryUpgrade"},
        {6, 11, 37, "37 /MAX", "Spr_BarRed", "CardMaxIcon", 1.0f, false, false, "InventaryInfo"},
        {9, 9, 0, "0 /MAX", "Spr_BarPurple", "CardMaxIcon", 1.0f, false, false, "InventaryInfo"},
        {11, 5, 3, "3 /MAX", "Spr_BarGreen", "CardMaxIcon", 1.0f, false, false, "InventaryInfo"},
        {1, 13, 3, "3 /MAX", "Spr_BarGrey", "CardMaxIcon", 1.0f, false, false, "InventaryInfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The record is built by hand and passed straight to Setup, so a row can use any level and
        // count without first giving the player that card.
        CardPlayer record(c.id, c.count);
        record.level = c.level;
        record.owner = true;
        CardItem* item = Make();
        item->Setup(record, UI::Collection);
        Frame();
        ProgressCard* bar = item->progressCard.get();
        EXPECT_EQ(bar->labProgressCard->text(), c.label);
        EXPECT_EQ(bar->progressForeground->spriteName(), c.foreground);
        EXPECT_EQ(bar->spriteArrowUp->spriteName(), c.arrow);
        EXPECT_FLOAT_EQ(bar->progressCard->value(), c.value);
        EXPECT_EQ(bar->fxBarFull->isPlaying, c.glow);
        EXPECT_EQ(bar->arrowTween.IsPlaying(), c.moving);
        EXPECT_EQ(item->labInfo->text(), c.info);
        // The button's colour has no column of its own: it must be yellow exactly when the arrow
        // moves, that is, when an upgrade is on offer.
        EXPECT_EQ(item->buttonInfo->spriteName(),
                  std::string(c.moving ? "Spr_ButtonYellow" : "Spr_ButtonGreenSmall"));
    }
}

TEST_F(CardItemTest, TheWidgetFollowsChangesOfItsCardOnly) {
    Own({1, 2}, 2);
    CardItem* item = Make();
    item->Setup(1, UI::Collection);
    ASSERT_EQ(item->progressCard->labProgressCard->text(), "2 / 10");
    // Cards added to card 2 must leave this widget alone. The nine added to card 1 next bring it
    // from 2 to 11, past the ten needed, so both the label and the button text have to change
    // without another Setup.
    player->AddCards(2, 5);
    EXPECT_EQ(item->progressCard->labProgressCard->text(), "2 / 10");
    player->AddCards(1, 9);
    EXPECT_EQ(item->progressCard->labProgressCard->text(), "11 / 10");
    EXPECT_EQ(item->labInfo->text(), "InventaryUpgrade");
}

TEST_F(CardItemTest, SelectingACardOfTheCollectionUnselectsTheOtherAndOffersInfoAndUse) {
    Own({1, 2}, 2);
    CardItem* first = Make();
    CardItem* second = Make();
    first->Setup(1, UI::Collection);
    second->Setup(2, UI::Collection);
    first->OnClick();
    EXPECT_TRUE(first->isSelected());
    // The background grows to make room for the buttons, and the progress bar gives way to them
    // until the card is unselected.
    EXPECT_EQ(first->backSelected->height(), 450);
    EXPECT_TRUE(Shown(first->buttonUse.get()));
    EXPECT_FALSE(Shown(first->progressCard.get()));
    second->OnClick();
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(Shown(first->progressCard.get()));
    EXPECT_EQ(list->cardSelected.get(), second);
    // A second tap on the selected card takes the selection back and must also clear the list's
    // reference to it.
    second->OnClick();
    EXPECT_FALSE(second->isSelected());
    EXPECT_EQ(list->cardSelected.get(), nullptr);
    // The selected card draws above the others.
    second->OnClick();
    EXPECT_GT(second->card->depth(), first->card->depth());
}

TEST_F(CardItemTest, TheUseButtonStartsTheChangeModeAndADeckSlotTakesTheChosenCard) {
    Own({1, 2}, 2);
    // Three decks full of card 1, with the second one selected. Card 2 turning up in deck 1, slot
    // 3 therefore shows that both the selected deck and the slot's own index were used.
    player->listCardsSlots.assign(3, DeckSlots{});
    for (DeckSlots& deck : player->listCardsSlots) deck.listCards.assign(8, 1);
    player->deckselected = 1;
    CardItem* slot = Make();
    slot->Setup(1, 3, UI::Deck);
    CardItem* chosen = Make();
    chosen->Setup(2, UI::Collection);
    chosen->OnClick();
    chosen->OnButtonUse();
    EXPECT_TRUE(list->isChangeMode);
    EXPECT_EQ(list->changeFor, 2);
    EXPECT_EQ(list->cardSelected.get(), chosen) << "the list keeps the card while it is placed";
    // In change mode a tap on a deck slot does not select it. The slot takes the chosen card, the
    // deck and the stored value are updated, the mode ends and the list checks its decks once.
    slot->OnClick();
    EXPECT_EQ(slot->idCard, 2);
    EXPECT_EQ(player->listCardsSlots[1].listCards[3], 2);
    EXPECT_EQ(PoolValue("deck1_slot3"), "2");
    EXPECT_FALSE(list->isChangeMode);
    EXPECT_EQ(list->deckChecks, 1);
}

TEST_F(CardItemTest, AClubRequestCardIsGreyWhileItsRarityWaitsAndATapOffersToSkipTheWait) {
    Own({1, 6}, 1);
    // Only the wait for Common cards is set, so card 1 turns grey while the Rare card 6 stays
    // available. Twenty-five minutes start three blocks of ten, hence the price of 3 gems below.
    // The moments that pass before the tap still leave it inside the third block.
    player->donationCommonDate = PlayerManager::ServerNow() + std::chrono::minutes(25);
    CardItem* common = Make();
    common->Setup(1, UI::Petitions);
    CardItem* rare = Make();
    rare->Setup(6, UI::Petitions);
    EXPECT_TRUE(common->isDisabled);
    EXPECT_EQ(Picture(common), "Card1Bn");
    EXPECT_FALSE(rare->isDisabled);
    EXPECT_EQ(common->labInfo->text(), "ClubCardRequestButton");

    common->OnClick();
    EXPECT_EQ(list->cancelGems, 3) << "one gem per started ten minutes";
    // Unlike a grey card of the collection, a waiting request card does become the selected one.
    EXPECT_EQ(list->cardSelected.get(), common);
    rare->OnClick();
    // For a request card the info button sends the petition, and sending it ends the selection.
    rare->OnButtonInfo();
    EXPECT_EQ(list->petition, 6);
    EXPECT_EQ(list->cardSelected.get(), nullptr);
}

}  // namespace
}  // namespace rewards_test
