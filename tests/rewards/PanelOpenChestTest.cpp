// The chest opening show on a manual clock: its states, taps and skips, the description and its count-up,
// the result grid, the change-card video and closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UIProgressBar.h"
#include "rewards/CardChest.h"
#include "rewards/PanelNewCharacter.h"
#include "tests/rewards/ChestShowFixture.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UITableMOD.h"

namespace rewards_test {
namespace {

using State = Structs::ChestOpenState;
using Chest = Structs::ChestType;

// Plays whole chest openings on a clock the test steps by hand. A test fixes the contents with
// SetAllChests, starts the show with Show, which grants the rewards at once, and then steps time
// while OnNext stands for taps. Each reward passes through ShowingCard and FinishShowingCard, with
// Waiting between rewards, until FinishChest lays out the grid and FinishResume closes the show.
// The show and the chest manager share one reward list, so a changed card must appear in both.
// Tests that play several chests close each one and let its exit run before the next.
class PanelOpenChestTest : public ChestShowTest {
  protected:
    // Coins, gems and two Common stacks of cards the player already owns.
    void SetUp() override {
        // The base builds the player and the chest manager that the lines below fill, so it has to
        // run first.
        ChestShowTest::SetUp();
        // Cards 1 to 3 start with three copies each, the base for the counts that later tests
        // expect.
        Own({1, 2, 3}, 3);
        // Both bounds are equal, so the chest pays exactly 100 coins and a test can state sums
        // such as 50 + 100 = 150.
        contents.gold = {true, 100, 100};
        contents.gems = {true, 4, 4};
        // Six cards in two stacks. With the coins and the gems that makes four rewards.
        contents.cards.commons = Cards(6, 2, 2);
        SetAllChests(contents);
        player->pCoins(50);
    }
    // Kept as a member so that a test can alter one part and pass the whole to SetAllChests again.
    ChestsManager::ChestData contents;
};

TEST_F(PanelOpenChestTest, TheRewardsAreInTheProfileBeforeTheFirstFrame) {
    // How the six cards fall among the owned Commons is not fixed, so the three counts are added
    // up before they are compared.
    const int32_t cardsBefore = Count(1) + Count(2) + Count(3);
    PanelOpenChest* show = Show(Chest::Gold);
    EXPECT_EQ(player->pCoins(), 150);
    EXPECT_EQ(Count(1) + Count(2) + Count(3), cardsBefore + 6);
    // The show works on the manager's current list; the change-card test relies on this when it
    // looks for the new card there.
    EXPECT_EQ(show->listRewards, chests->currentRewards);
    EXPECT_EQ(show->chestOpenState(), State::Opening) << "ShowChest opens the chest at once";
    EXPECT_EQ(Triggers(show), std::vector<std::string>{"DoOpen"});
    const std::vector<std::string> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Chest_Fall_02"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Chest_Open_02"), sounds.end());
}

TEST_F(PanelOpenChestTest, TheStatesRunToTheEndAndATapWithTheButtonTogetherFinishOnce) {
    PanelOpenChest* show = Show(Chest::Gold);
    std::vector<State> seen{show->chestOpenState()};
    ASSERT_TRUE(RunUntil([&] {
        if (show->chestOpenState() != seen.back()) seen.push_back(show->chestOpenState());
        // Runs at each check, after the state was recorded, so a tap never hides the
        // FinishShowingCard it answers. The Waiting it causes is recorded at a later check.
        if (show->chestOpenState() == State::FinishShowingCard && show->canTap) show->OnNext();
        return show->chestOpenState() == State::FinishChest;
    }));
    // The last tap moves to FinishChest inside the same check that ends the loop, after the
    // recording line, so this state is added by hand.
    seen.push_back(State::FinishChest);
    // Four rewards: coins, gems and two stacks.
    const std::vector<State> expected = {State::Opening,    State::ShowingCard, State::FinishShowingCard,
                                         State::Waiting,    State::ShowingCard, State::FinishShowingCard,
                                         State::Waiting,    State::ShowingCard, State::FinishShowingCard,
                                         State::Waiting,    State::ShowingCard, State::FinishShowingCard,
                                         State::FinishChest};
    EXPECT_EQ(seen, expected);
    // The opening brings the first reward and a tap each brings the other three. The tap after the
    // last reward leads to the grid and asks nothing of the chest.
    EXPECT_EQ(Triggers(show), (std::vector<std::string>{"DoOpen", "DoTap", "DoTap", "DoTap"}));

    Run(0.5);
    show->OnNext();
    // A tap and the close button land in the same moment here. The second must find the show
    // already closing, or the finish callback would run twice.
    show->ClosePanel();
    EXPECT_EQ(show->chestOpenState(), State::FinishResume);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Triggers(show).back(), "DoOut");
    Run(1.5);
    EXPECT_FALSE(show->gameObject()->activeSelf()) << "the screen hides";
    EXPECT_FALSE(show->chest) << "the model goes at the end of its out clip";
}

TEST_F(PanelOpenChestTest, ATapDuringAFlightShowsTheCardAtOnceAndTheNextAsksTheChest) {
    PanelOpenChest* show = Show(Chest::Gold);
    ASSERT_TRUE(RunUntil([&] { return show->chestOpenState() == State::ShowingCard; }));
    // One frame puts the card in mid-flight, so the tap has something to cut short.
    Frame(kFrame);
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::FinishShowingCard);
    // The counter already stands at 1 while the first reward, the coins, is on screen.
    EXPECT_EQ(show->currentIDReward, 1);
    EXPECT_EQ(show->labNameCard->text(), "OpenchestGold");
    // The skip must also end the fade of the description, not only the card's flight.
    EXPECT_FLOAT_EQ(show->labNameCard->alpha(), 1.0f);
    ASSERT_TRUE(show->cardChestCurrent);
    EXPECT_EQ(show->cardChestCurrent->gameObject()->localPosition(), show->finishPos->localPosition());
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::Waiting);
    EXPECT_EQ(Triggers(show).back(), "DoTap");
    const std::vector<std::string> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Chest_Card_Skip"), sounds.end());
}

TEST_F(PanelOpenChestTest, CoinsCountUpFromTheBalanceBeforeTheChestInTwentySteps) {
    struct Case {
        int32_t coins;
        std::vector<std::string> shown;  // what the label shows, frame by frame
    } cases[] = {
        // The amount, then the balance before the chest less one, plus 2 (40 / 20) a step.
        {39, {"39", "51", "53", "55", "57", "59", "61", "63", "65", "67", "69",
              "71", "73", "75", "77", "79", "81", "83", "85", "87", "89"}},
        // 5 a step (101 / 20 counts whole coins); the twentieth step's 149 is corrected to the balance after
        // the chest in the same frame.
        {100, {"100", "54",  "59",  "64",  "69",  "74",  "79",  "84",  "89",  "94", "99",
               "104", "109", "114", "119", "124", "129", "134", "139", "144", "150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        contents.gold = {true, c.coins, c.coins};
        SetAllChests(contents);
        // The case before has raised the balance to 50 + 39 = 89, so it is put back; otherwise the
        // count-up would start elsewhere.
        player->pCoins(50);
        PanelOpenChest* show = Show(Chest::Gold);
        std::vector<std::string> shown;
        // The label shows the amount itself before it turns into the counter, so recording starts
        // at that moment.
        ASSERT_TRUE(
            RunUntil([&] { return show->labResourcesAmount->text() == std::to_string(c.coins); }, 3.0));
        // Forty frames of 0.02 s cover 0.8 s, enough for the twenty steps. Only changes are
        // recorded, so it does not matter how many frames a value stays.
        for (int i = 0; i < 40; ++i) {
            const std::string now = show->labResourcesAmount->text();
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            Frame(0.02);
        }
        EXPECT_EQ(shown, c.shown);
        // The next pass calls Show again, so this show has to close and get a second for its exit.
        show->ClosePanel();
        Run(1.0);
    }
}

TEST_F(PanelOpenChestTest, ACardAtItsLastLevelShowsMaxAndAFullBar) {
    // Card 6 with 5 copies, put at level 11, where no further level follows. The three copies from
    // the chest make 8, shown against MAX instead of a number.
    CardPlayer rare(6, 5);
    rare.level = 11;
    player->cardsManager.UpdateCard(rare, false);
    ChestsManager::ChestData onlyRare;
    onlyRare.cards.rares = Cards(3, 1, 1);
    SetAllChests(onlyRare);
    PanelOpenChest* show = Show(Chest::Silver);
    ASSERT_TRUE(RunUntil([&] { return show->chestOpenState() == State::FinishShowingCard; }));
    // The bar and its text need time after the card has landed before they show their final
    // values.
    Run(1.0);
    EXPECT_EQ(show->labProgressCard->text(), "8/MAX");
    EXPECT_FLOAT_EQ(show->progressCard->value(), 1.0f);
    EXPECT_EQ(show->labRarityCard->text(), "OpenchestRarityRare");
    EXPECT_EQ(show->labLevelCard->text(), "InventaryLevelLabel 11");
}

TEST_F(PanelOpenChestTest, ACardShortOfItsLevelFillsItsBarTowardTheNeed) {
    ChestsManager::ChestData one;
    // One stack of two copies, so there is a single card whose bar can be read.
    one.cards.commons = Cards(2, 1, 1);
    SetAllChests(one);
    data.economyStat.appearTimeFactor = 0.0f;  // card 1 comes first
    PanelOpenChest* show = Show(Chest::Silver);
    ASSERT_TRUE(RunUntil([&] { return show->chestOpenState() == State::FinishShowingCard; }));
    Run(1.0);
    // Card 1 had 3 and gets 2; its next level needs 10.
    EXPECT_EQ(show->labProgressCard->text(), "5/10");
    // 5 of 10 copies fill half the bar.
    EXPECT_FLOAT_EQ(show->progressCard->value(), 0.5f);
}

TEST_F(PanelOpenChestTest, TheGridTakesThreeFourOrFiveColumnsByTheNumberOfRewards) {
    struct Case {
        size_t rewards;
        int columns;
    } cases[] = {{1, 4}, {4, 4}, {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}, {12, 5}};
    // The choice is a static function, so the limits are checked without playing a show. Five and
    // six rewards make rows of three, seven and eight rows of four, nine and more rows of five,
    // while one and four rewards use four columns.
    for (const Case& c : cases) EXPECT_EQ(PanelOpenChest::ResultColumns(c.rewards), c.columns) << c.rewards;

    // Coins, gems and three stacks laid out in a grid of three columns.
    contents.cards.commons = Cards(9, 3, 3);
    SetAllChests(contents);
    PanelOpenChest* show = Show(Chest::Gold);
    // Taps through the remaining rewards; the second that follows lets the grid's cards reach
    // their places and size.
    TapToTheGrid(show);
    Run(1.0);
    EXPECT_EQ(show->tableResult->columns, 3);
    ASSERT_EQ(show->listCardsResult.size(), 5u);
    // Result cards are named by a zero-based index in two digits, so the third one ends in 02.
    EXPECT_EQ(show->listCardsResult[2]->gameObject()->name(), "CardChest02");
    EXPECT_FLOAT_EQ(show->listCardsResult[4]->gameObject()->localScale().x, 0.7f);
}

TEST_F(PanelOpenChestTest, TheChangeCardVideoIsOfferedOnlyForFreeAndGoalsChestsOfSeasonedPlayers) {
    // The wins must exceed this number: with 3 set here, four wins get the offer and three do not.
    // The other rows show that the chest's type and a running walkthrough each withhold it too.
    data.gameplayStat.initMatchsWinsFreeChest = 3;
    struct Case {
        Chest type;
        int32_t wins;
        bool tutorial;
        bool offered;
    } cases[] = {{Chest::Free, 4, false, true},
                 {Chest::Goals, 9, false, true},
                 {Chest::Free, 3, false, false},
                 {Chest::Silver, 9, false, false},
                 {Chest::Free, 9, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " wins " << c.wins << " tutorial " << c.tutorial);
        player->stats_matchs_wins = c.wins;
        gameManager->tutorialMenuActive = c.tutorial;
        PanelOpenChest* show = Show(c.type);
        TapToTheGrid(show);
        Run(1.0);
        EXPECT_EQ(show->buttonVideo->gameObject()->activeSelf(), c.offered);
        EXPECT_TRUE(show->buttonClose->gameObject()->activeSelf());
        // The close button moves 250 to the side to make room for the video button and sits in the
        // middle when it stands alone.
        EXPECT_EQ(show->buttonClose->gameObject()->localPosition().x, c.offered ? 250.0f : 0.0f);
        EXPECT_FLOAT_EQ(show->buttonClose->alpha(), 1.0f);
        show->ClosePanel();
        Run(1.0);
    }
}

TEST_F(PanelOpenChestTest, FreeAndGoalsChestsCloseOnlyByTheButtonOutsideTheWalkthrough) {
    struct Case {
        Chest type;
        bool tutorial;
        bool tapCloses;
    } cases[] = {{Chest::Free, false, false},
                 {Chest::Goals, false, false},
                 {Chest::Free, true, true},
                 {Chest::Magic, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        gameManager->tutorialMenuActive = c.tutorial;
        PanelOpenChest* show = Show(c.type);
        TapToTheGrid(show);
        Run(1.0);
        // On the grid a tap closes a Magic chest, and a Free one during the walkthrough. Elsewhere
        // Free and Goals chests, the ones that can carry the video offer, wait for the button.
        show->OnNext();
        EXPECT_EQ(show->chestOpenState() == State::FinishResume, c.tapCloses);
        // Harmless where the tap has already closed the show, and needed in the other cases so
        // that the next one starts from a closed show.
        show->ClosePanel();
        Run(1.0);
    }
}

TEST_F(PanelOpenChestTest, AfterTheVideoOneOwnedNonLegendaryCardCanBeChangedOnce) {
    // Coins, gems, a stack of an owned Common, a new Rare and an owned Legendary.
    data.economyStat.newRareCardPerc = 1.0f;
    // The Legendary is owned beforehand, so what rules it out below is its rarity and not its
    // being new.
    Own({11}, 1);
    contents.cards.commons = Cards(3, 1, 1);
    contents.cards.rares = Cards(2, 1, 1);
    contents.cards.legendary = Cards(1, 1, 1);
    SetAllChests(contents);
    // Together with the Free chest, five wins are enough for the video to be offered.
    player->stats_matchs_wins = 5;
    PanelOpenChest* show = Show(Chest::Free);
    TapToTheGrid(show);
    Run(1.0);
    ASSERT_EQ(show->listCardsResult.size(), 5u);

    show->OnVideo();
    Frame();  // the video's reward arrives at the next frame
    EXPECT_EQ(videos, std::vector<Structs::VideoType>{Structs::VideoType::changeCard});
    std::vector<bool> changeable;
    for (const auto& card : show->listCardsResult) changeable.push_back(card->canChange);
    // Coins and gems are no cards, the Rare is new and the last card is Legendary, so only the
    // owned Common at index 2 can be changed.
    EXPECT_EQ(changeable, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_FALSE(show->buttonVideo->gameObject()->activeSelf());

    CardChest* common = show->listCardsResult[2].get();
    // Noted before the click, because the change overwrites the reward's card in place.
    const int32_t before = common->reward->idCard;
    common->OnClick();
    // The click spends the permission at once, before the new card is revealed, so a quick second
    // click finds nothing left.
    EXPECT_FALSE(show->canChangeCard);
    Run(1.5);
    EXPECT_NE(common->reward->idCard, before) << "three other Commons were candidates";
    // The manager's list must carry the new card too, since it is the same list the grid shows.
    EXPECT_EQ((*chests->currentRewards)[2].idCard, common->reward->idCard);
    // The three copies granted when the show began are taken back: 3 + 3 - 3 = 3.
    EXPECT_EQ(Count(before), 3);
    Run(1.5);
    EXPECT_TRUE(show->buttonClose->gameObject()->activeSelf());
    // No second change.
    common->canChange = true;
    const int32_t changed = common->reward->idCard;
    // Even a card whose own flag is set again must not change, because the show's single
    // permission is spent.
    common->OnClick();
    Run(1.5);
    EXPECT_EQ(common->reward->idCard, changed);
}

TEST_F(PanelOpenChestTest, AVideoNotWatchedToTheEndChangesNothing) {
    videoRewarded = false;
    player->stats_matchs_wins = 5;
    PanelOpenChest* show = Show(Chest::Free);
    TapToTheGrid(show);
    Run(1.0);
    show->OnVideo();
    for (const auto& card : show->listCardsResult) EXPECT_FALSE(card->canChange);
    EXPECT_TRUE(show->buttonVideo->gameObject()->activeSelf());
    EXPECT_TRUE(show->buttonClose->gameObject()->activeSelf());
}

TEST_F(PanelOpenChestTest,
       ANewLegendaryCharacterHoldsTheTapsUntilItsDescriptionAndThenATapOnlyClosesItsPanel) {
    int characterPanels = 0;
    bool panelShowing = false;
    // These callbacks replace the real character panel with a counter and a flag, so the test can
    // follow when the show opens, queries and closes it.
    PanelOpenChest::newCardPanels().showCharacter = [&](const CardPlayer& card, bool legendary) {
        EXPECT_EQ(card.idCard, 11);
        EXPECT_TRUE(legendary);
        ++characterPanels;
        panelShowing = true;
    };
    PanelOpenChest::newCardPanels().isShowing = [&] { return panelShowing; };
    PanelOpenChest::newCardPanels().close = [&] { panelShowing = false; };
    // At 1 the draw surely gives a Legendary the player does not own, which is what holds the
    // taps.
    data.economyStat.newLegendaryCardPerc = 1.0f;
    ChestsManager::ChestData legendary;
    legendary.cards.legendary = Cards(1, 1, 1);
    SetAllChests(legendary);
    PanelOpenChest* show = Show(Chest::Legendary);
    ASSERT_TRUE(RunUntil([&] { return show->chestOpenState() == State::ShowingCard; }));
    EXPECT_FALSE(show->canTap);
    EXPECT_TRUE(show->cardIsNew && show->cardIsLegendary && show->cardIsCharacter);

    // The description ends 0.44 + 3.5 x 0.4 + 0.5 s after the card leaves the chest.
    Run(2.2);
    // About 2.2 s have passed and the description ends at 0.44 + 1.4 + 0.5 = 2.34 s, so this tap
    // still has to be ignored.
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::ShowingCard) << "no skip while the description runs";
    EXPECT_FALSE(show->canTap);
    ASSERT_TRUE(RunUntil([&] { return show->canTap; }, 1.0));
    EXPECT_EQ(characterPanels, 1);
    EXPECT_TRUE(panelShowing);
    show->OnNext();
    EXPECT_FALSE(panelShowing);
    EXPECT_EQ(show->chestOpenState(), State::ShowingCard) << "the first tap only closed the panel";
    // The skip lands the card and celebrates it again: its panel opens once more, and a tap closes it.
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::FinishShowingCard);
    EXPECT_EQ(characterPanels, 2);
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::FinishShowingCard);
    // It was the chest's only reward, so this tap goes straight on to the grid.
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::FinishChest);
}

TEST_F(PanelOpenChestTest, ANewLegendaryCardOpensItsOwnPanelAndTheNextTapOnlyClosesIt) {
    for (Structs::CardType type : {Structs::CardType::Character, Structs::CardType::Spell}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The same card is played once as a character and once as a spell, so both panels are
        // covered by one card's data.
        data.listCards[11].cardType = type;
        // The first pass grants card 11. Without taking it away the second pass would draw an
        // owned card, and its panel for new cards would not be tested.
        std::erase_if(player->cardsManager.listCards, [](const CardPlayer& c) { return c.idCard == 11; });
        data.economyStat.newLegendaryCardPerc = 1.0f;
        ChestsManager::ChestData legendary;
        legendary.cards.legendary = Cards(1, 1, 1);
        SetAllChests(legendary);
        PanelOpenChest* show = Show(Chest::Legendary);
        ASSERT_TRUE(RunUntil([&] { return show->chestOpenState() == State::ShowingCard && show->canTap; }));
        // Both panels share this base, so the checks after the choice are written once.
        PanelTransitions* panel = nullptr;
        if (type == Structs::CardType::Character) {
            ASSERT_TRUE(PanelNewCharacter::isValid());
            EXPECT_TRUE(PanelNewCharacter::Instance()->isLegendary);
            EXPECT_EQ(PanelNewCharacter::Instance()->cardPlayer.idCard, 11);
            panel = PanelNewCharacter::Instance();
        } else {
            ASSERT_TRUE(PanelNewSpell::isValid());
            panel = PanelNewSpell::Instance();
        }
        EXPECT_TRUE(panel->isShowing);
        show->OnNext();
        EXPECT_EQ(show->chestOpenState(), State::ShowingCard) << "the tap only closed the panel";
        // The panel goes with an animation, so it is gone only after some time and not at the tap
        // itself.
        Run(0.5);
        EXPECT_FALSE(panel->isShowing);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        TapToTheGrid(show);
        show->ClosePanel();
        Run(1.5);
    }
}

TEST_F(PanelOpenChestTest, ALegendaryCardLeftEarlyDoesNotBringItsDescriptionOverTheGrid) {
    // An owned Legendary celebrates like a new one but holds no taps: the grid may start during it.
    Own({11}, 1);
    ChestsManager::ChestData legendary;
    legendary.cards.legendary = Cards(1, 1, 1);
    SetAllChests(legendary);
    PanelOpenChest* show = Show(Chest::Gold);
    ASSERT_TRUE(RunUntil([&] { return show->chestOpenState() == State::FinishShowingCard; }));
    ASSERT_TRUE(show->canTap);
    show->OnNext();
    ASSERT_EQ(show->chestOpenState(), State::FinishShowingCard) << "the first tap closes the card's panel";
    show->OnNext();
    ASSERT_EQ(show->chestOpenState(), State::FinishChest);
    // Three seconds go past the 2.34 s at which a Legendary's description would be complete, so a
    // step still pending from the card would have shown its labels over the grid by now.
    Run(3.0);
    EXPECT_FALSE(show->labNameCard->gameObject()->activeSelf());
    EXPECT_FALSE(show->progressWidget->gameObject()->activeSelf());
}

TEST_F(PanelOpenChestTest, AnEmptyChestStillReachesItsEnd) {
    SetAllChests({});
    PanelOpenChest* show = Show(Chest::Silver);
    Run(1.0);
    // With no reward to fly in, the show still arrives in the state that accepts a tap, so an
    // empty chest cannot trap the player.
    EXPECT_EQ(show->chestOpenState(), State::FinishShowingCard);
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::FinishChest);
    Run(0.5);
    show->OnNext();
    EXPECT_EQ(show->chestOpenState(), State::FinishResume);
    EXPECT_EQ(finished, 1);
}

TEST_F(PanelOpenChestTest, ClosingTheWalkthroughsChestTakesTheWalkthroughOnAndTheShowCanStartAgain) {
    gameManager->tutorialMenuActive = true;
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialMenuDirector>();
    // The walkthrough waits in this phase for the chest to be closed; from here the show has to
    // move it on.
    tutorial->tutorialMenuPhaseR = Structs::TutorialMenuPhase::WaitOpenFreeChest2;
    PanelOpenChest* show = Show(Chest::Free);
    TapToTheGrid(show);
    Run(1.0);
    show->OnNext();
    ASSERT_EQ(show->chestOpenState(), State::FinishResume);
    Run(0.5);
    // The walkthrough moves on with a delay: at 0.5 s after the tap the phase is unchanged, at 0.7
    // s it is the next one and has been queued for saving.
    EXPECT_EQ(tutorial->tutorialMenuPhaseR, Structs::TutorialMenuPhase::WaitOpenFreeChest2);
    Run(0.2);
    EXPECT_EQ(tutorial->tutorialMenuPhaseR, Structs::TutorialMenuPhase::TapShowDeck);
    EXPECT_EQ(PoolValue("tutorial_menu_phase"), "7");

    gameManager->tutorialMenuActive = false;
    Run(1.0);
    Show(Chest::Silver);
    // Read through the old pointer on purpose: the second Show reuses the same panel object, which
    // must leave its closed state and become active again.
    EXPECT_EQ(show->chestOpenState(), State::Opening);
    EXPECT_TRUE(show->gameObject()->activeSelf());
}

}  // namespace
}  // namespace rewards_test
