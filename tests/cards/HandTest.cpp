// The match hand: the deal (deck order or shuffle), the draw rules of the shuffle and of the cycle with the
// game-rule random source seeded, costs raised and restored, the elixir bar, the deck in the room, the
// bot's difficulty, and decks with fewer than eight cards.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "core/CorvathUtils.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/ui/UIWidget.h"
#include "tests/cards/CardBarFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace cards_test {
namespace {

using Rule = GameInfoManager::CardStats::Rule;
using Location = GameInfoManager::Location;
using Cards = GameInfoManager::Cards;

class HandTest : public CardBarTest {
  protected:
    void SetUp() override {
        CardBarTest::SetUp();
        // A fixed seed makes the measured frequencies the same on every run, so the tolerances
        // below cannot fail by chance from one run to the next.
        CorvathUtils::SetRandomSeed(20240611u);
    }
    // Takes every draw rule out of the game data.
    void NoRules() {
        for (auto& row : data->listCards) row.rules.clear();
    }
    // Replaces the card's rules and does not add to them. The list is moved into the matching row,
    // so an id should occur once in the data, and an id that is missing changes nothing.
    void SetRules(int32_t idCard, std::vector<Rule> rules) {
        for (auto& row : data->listCards) {
            if (row.idCard == idCard) row.rules = std::move(rules);
        }
    }
    // Slot `slot` shows card idCard and is the selected card, as after a drop.
    void Select(int slot, int32_t idCard) {
        Hand(slot)->Setup(idCard, Structs::CardUIType::Game);
        cardBar->cardSelected = Hand(slot);
    }
    // The bot's goal chances 0.2, 0.6 and 1, and difficulties 10, 30 and 50, at the three cup marks.
    void BotTuningValues() {
        // Round, evenly spaced values, so a cup count halfway between two marks gives a result
        // that is easy to work out by hand.
        auto& g = data->gameplayStat;
        g.iaProbGoalMin = 0.2f;
        g.iaProbGoalHarder = 0.6f;
        g.iaProbGoalMax = 1.0f;
        g.iaDifficultyMin = 10.0f;
        g.iaDifficultyHarder = 30.0f;
        g.iaDifficultyMax = 50.0f;
    }
    // Every card is at level 1, and the first id is the head of the pile, the card that enters the
    // hand next.
    static std::vector<CardDeck> Pile(const std::vector<int32_t>& ids) {
        std::vector<CardDeck> pile;
        for (int32_t id : ids) pile.emplace_back(id, 1);
        return pile;
    }
};

TEST_F(HandTest, BeforeTheSecondWinTheFirstHandIsSlots0To3AndTheNextCardSlot6FromItTheDeckIsShuffled) {
    // From exactly two wins on the deck is shuffled, which draws from the game-rule source.
    for (int32_t wins : {0, 1, 2}) {
        SCOPED_TRACE(wins);
        const bool shuffled = wins >= 2;
        CorvathUtils::SetRandomSeed(7u);
        // The first number that seed 7 gives is noted and the seed set again. If the deal draws
        // nothing, the next number after it is the same one; if it shuffles, the source has moved
        // on and the number differs.
        const int32_t expected = CorvathUtils::RandomRange(0, 1000000);
        CorvathUtils::SetRandomSeed(7u);
        Deal({1, 2, 3, 4, 5, 9, 10, 11}, wins);
        if (!shuffled) {
            EXPECT_EQ(HandIds(), (std::vector<int32_t>{1, 2, 3, 4}));
            EXPECT_EQ(cardBar->nextCard->idCard, 10);
            // The undrawn deck slots enter the pile in the order 6, 5, 4, 7, so cards 10, 9, 5 and
            // 11 line up with 10 as the next card.
            EXPECT_EQ(PileIds(), (std::vector<int32_t>{10, 9, 5, 11}));
        }
        EXPECT_EQ(CorvathUtils::RandomRange(0, 1000000) != expected, shuffled)
            << "whether the deal drew from the game-rule source";
        Restart();
    }
}

TEST_F(HandTest, WithoutDrawRulesThePileIsAPlainQueue) {
    NoRules();
    Deal({1, 2, 3, 4, 5, 9, 10, 11});
    // Slot 2 plays, then slot 0, then slot 2 again.
    for (int slot : {2, 0, 2}) {
        cardBar->cardSelected = Hand(slot);
        cardBar->UserCardSelected();
    }
    EXPECT_EQ(HandIds(), (std::vector<int32_t>{9, 2, 5, 4}));
    EXPECT_EQ(PileIds(), (std::vector<int32_t>{11, 3, 1, 10}));
    EXPECT_EQ(cardBar->nextCard->idCard, 11);
    EXPECT_EQ(cardBar->cardSelected.get(), nullptr);
    EXPECT_EQ(CountSound("UI_Card_Move"), 3 + 4);  // the three cycles and the four cards sliding in
}

TEST_F(HandTest, TheCycleTakesTheHeadByItsRulesOverTheHandAfterTheSwapNeverBelowATenth) {
    NoRules();
    Deal({2, 3, 4, 5, 9, 10, 11, 13});
    // The ruled card waits behind the one that enters the hand, with the plain card after it. How
    // often card 20 becomes the next card is then the chance its rules give it.
    const int32_t ruled = 20, plain = 22, played = 14;
    struct Case {
        const char* what;
        std::vector<Rule> rules;
        // The card that enters the played slot, and the other three slots.
        int32_t entering;
        int32_t others;
        double chance;
    };
    // Rules below a tenth count as 0.1, so a ruled card is never shut out for good. In the fourth
    // row card 2 is not in the other slots and arrives only through the cycle itself, so the low
    // chance there shows that the hand is examined after the swap.
    const Case cases[] = {
        {"a zero rule on a card in hand", {{Cards::Tamsin, Location::Hand, 0.0f}}, plain, 2, 0.1},
        {"a small rule on a card in hand", {{Cards::Tamsin, Location::Hand, 0.05f}}, plain, 2, 0.1},
        {"a half rule on a card in hand", {{Cards::Tamsin, Location::Hand, 0.5f}}, plain, 2, 0.5},
        {"the ruled card enters the hand by the cycle", {{Cards::Tamsin, Location::Hand, 0.0f}}, 2, 3, 0.1},
        {"a rule on a card not in hand", {{Cards::Colm, Location::Hand, 0.0f}}, plain, 2, 1.0},
        {"a field rule with nothing on the field", {{Cards::Tamsin, Location::Field, 0.0f}}, plain, 2, 1.0},
        {"an any rule on a card in hand", {{Cards::Tamsin, Location::Any, 0.3f}}, plain, 2, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRules(ruled, c.rules);
        int taken = 0;
        const int runs = 1000;
        for (int run = 0; run < runs; ++run) {
            // Each play changes the hand and the pile, so both are rebuilt for every run.
            // Otherwise later runs would measure a different situation.
            for (int slot = 1; slot < 4; ++slot) Hand(slot)->Setup(c.others, Structs::CardUIType::Game);
            Select(0, played);
            cardBar->listDeck = Pile({c.entering, ruled, plain});
            cardBar->UserCardSelected();
            // The head of the pile enters the slot unconditionally: the rules decide only which
            // card follows it as the next one.
            ASSERT_EQ(Hand(0)->idCard, c.entering);
            taken += cardBar->nextCard->idCard == ruled ? 1 : 0;
        }
        // With 1000 runs a chance of one half has a standard deviation of about 0.016, so 0.04 is
        // some two and a half of them.
        EXPECT_NEAR(static_cast<double>(taken) / runs, c.chance, 0.04);
    }
}

TEST_F(HandTest, AFieldRuleLooksAtTheCharactersOnTheLocalSidesCaps) {
    NoRules();
    Deal({2, 3, 4, 5, 9, 10, 11, 13});
    SetRules(20, {{Cards::Nancy, Location::Field, 0.0f}});
    // Nancy (card 9) is character 6.
    Cap(1, 2)->SummonCharacter(6, 1);
    int taken = 0;
    for (int run = 0; run < 1000; ++run) {
        Select(0, 14);
        // The first 22 goes into the hand, which leaves card 20 at the head when the next card is
        // chosen. Its rule of zero is lifted to the floor, hence about 0.1.
        cardBar->listDeck = Pile({22, 20, 22});
        cardBar->UserCardSelected();
        taken += cardBar->nextCard->idCard == 20 ? 1 : 0;
    }
    EXPECT_NEAR(taken / 1000.0, 0.1, 0.04);
}

TEST_F(HandTest, TheShufflesHandRulesLookAtTheCardsAlreadyDrawn) {
    NoRules();
    SetRules(3, {{Cards::Tamsin, Location::Hand, 0.0f}});
    // After Tamsin (2) the ruled card 3 is taken a tenth as often as card 4; before it, as often.
    std::map<int32_t, std::map<int32_t, int>> second;  // first card -> second card -> count
    for (int run = 0; run < 6000; ++run) {
        // Shuffle empties the list it is given, so a new one is built for each run.
        std::vector<CardDeck> list = Pile({2, 3, 4});
        const std::vector<CardDeck> result = UICardGameManager::Shuffle(list);
        ASSERT_EQ(result.size(), 3u);
        EXPECT_TRUE(list.empty());
        ++second[result[0].ID][result[1].ID];
    }
    // Only runs that began with card 2 count here. Card 3 then has weight 0.1 against 1 for card
    // 4, and 0.1 / 1.1 is one in eleven. Runs that began with card 4 have no Tamsin drawn, so
    // cards 3 and 2 are equally likely there.
    const double afterTamsin = second[2][3] / static_cast<double>(second[2][3] + second[2][4]);
    const double afterFour = second[4][3] / static_cast<double>(second[4][3] + second[4][2]);
    EXPECT_NEAR(afterTamsin, 1.0 / 11.0, 0.03);
    EXPECT_NEAR(afterFour, 0.5, 0.04);
}

TEST_F(HandTest, Card1IsDrawnAgainWithChance066ForTheFirstFivePlacesOnly) {
    NoRules();
    int first = 0, sixth = 0;
    const int runs = 6000;
    for (int run = 0; run < runs; ++run) {
        std::vector<CardDeck> pair = Pile({1, 2});
        first += UICardGameManager::Shuffle(pair)[0].ID == 1 ? 1 : 0;
        // Card 1 left as one of the last three: no second draw there.
        std::vector<CardDeck> deck = Pile({2, 3, 4, 5, 9, 1, 10, 11});
        const auto result = UICardGameManager::Shuffle(deck);
        ASSERT_EQ(result.size(), 8u);
        // Index 5 is the sixth place, the first without a second draw. With eight cards, card 1
        // gets past the first five places about 70 times in 100, and a third of those land here,
        // roughly 0.23. An even shuffle would give 0.125.
        sixth += result[5].ID == 1 ? 1 : 0;
    }
    // 0.5 x 0.34 / (0.5 x 0.34 + 0.5): a first pick of card 1 stays one time in three.
    EXPECT_NEAR(first / static_cast<double>(runs), 0.2537, 0.03);
    EXPECT_GT(first, 0);
    // Card 1 is pushed out of the first five places, so it lands in the sixth more often than 1 in 8.
    EXPECT_GT(sixth / static_cast<double>(runs), 0.2);
}

TEST_F(HandTest, TwoCostRaisesAndOneRestoreLeaveEverySlotOneUpAndOnlyTheRestoreReevaluates) {
    NoRules();
    Deal({2, 3, 4, 5, 9, 10, 22, 11});
    LocalTurn(4.0f);  // Tamsin (card 2) costs 3
    // The pointer is to slot 0 and not to the card, so it stays good after another card moves in.
    CardGame* tamsin = Hand(0);
    ASSERT_TRUE(tamsin->isActive());
    // The argument is not the size of the raise: two calls with 5 add 2 in all, taking the cost
    // from 3 to 5.
    cardBar->RaiseCosts(5);
    cardBar->RaiseCosts(5);
    EXPECT_EQ(tamsin->extraElixir, 2);
    EXPECT_EQ(tamsin->labCost->text(), "5");
    EXPECT_EQ(tamsin->labCost->color(), engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    // The cost of 5 is now above the 4 elixir, yet the card stays active until something evaluates
    // it again.
    EXPECT_TRUE(tamsin->isActive()) << "a raise does not re-evaluate";
    EXPECT_EQ(cardBar->nextCard->extraElixir, 2);
    // Takes off one step, not the whole raise, and evaluates the hand again: Tamsin costs 4 and
    // can just be paid for, while Gordon costs 6 and cannot.
    cardBar->RestablishCosts();
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Hand(slot)->extraElixir, 1);
    EXPECT_EQ(cardBar->nextCard->extraElixir, 1);
    EXPECT_EQ(tamsin->labCost->text(), "4");
    EXPECT_EQ(tamsin->labCost->color(), engine::Color::white());
    EXPECT_TRUE(tamsin->isActive()) << "cost 3 + 1 equals the elixir";
    EXPECT_FALSE(Hand(3)->isActive()) << "Gordon's 5 + 1 is above it";
    // The badge swells and settles back.
    Frames(30);
    EXPECT_EQ(tamsin->containerCost->localScale(), engine::Vector3::one());
    // A card entering a raised slot keeps the raise: Vitki costs 2.
    Select(0, 2);
    cardBar->UserCardSelected();
    ASSERT_EQ(Hand(0)->idCard, 22);
    // The raise belongs to the slot. Card 22 brings its own cost of 2 and picks up the 1 left
    // there.
    EXPECT_EQ(Hand(0)->Cost(), 3);
    EXPECT_EQ(Hand(0)->labCost->text(), "3");
}

TEST_F(HandTest, TheElixirBarShowsOneSegmentPerElixirAndTheNumber) {
    Deal({2, 3, 4, 5, 9, 10, 22, 11});
    struct Case {
        float elixir;
        int shown;
        const char* label;
    };
    // The order matters: the bar goes from empty to full and then down to 7 and 3, so segments
    // must be switched off as well as on.
    for (const Case& c :
         {Case{0.0f, 0, "0"}, Case{10.0f, 10, "10"}, Case{7.0f, 7, "7"}, Case{3.0f, 3, "3"}}) {
        SCOPED_TRACE(c.label);
        Side(1)->currentElixir(c.elixir);
        int shown = 0;
        for (const auto& part : cardBar->listElixirPart) shown += part->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(cardBar->listElixirPart[i]->gameObject()->activeSelf(), i < c.shown);
        EXPECT_EQ(cardBar->labCurrentElixir->text(), c.label);
    }
    // A segment that comes back pops: its height swings, then settles.
    Side(1)->currentElixir(5.0f);
    Frames(2);
    EXPECT_NE(cardBar->listElixirPart[4]->gameObject()->localScale().y, 1.0f);
    Frames(15);
    EXPECT_EQ(cardBar->listElixirPart[4]->gameObject()->localScale(), engine::Vector3::one());
}

TEST_F(HandTest, TheBotsGoalChanceAndDifficultyFollowTheCupsBandAndTheLosingStreak) {
    BotTuningValues();
    GameInfoManager::EconomyLevelCups band;
    band.min_cups = 100;
    band.harder_cups = 300;
    band.max_cups = 500;
    struct Case {
        int32_t cups;
        int32_t streak;
        bool forceIA;
        float p;
        float d;
    };
    // Values run in straight lines between the marks and hold beyond them, so 200 cups, halfway
    // from 100 to 300, give 0.4 and 20. In these rows a lost match takes off 0.2 and 8: 400 cups
    // with one loss give 0.6 and 32, and three losses at 200 cups stop at the lowest values, 0.2
    // and 10. With forceIA set, a result at that floor becomes a goal chance of 0 with difficulty
    // 50, while results above it are unchanged.
    const Case cases[] = {
        {0, 0, false, 0.2f, 10.0f},   {100, 0, false, 0.2f, 10.0f}, {200, 0, false, 0.4f, 20.0f},
        {300, 0, false, 0.6f, 30.0f}, {400, 0, false, 0.8f, 40.0f}, {500, 0, false, 1.0f, 50.0f},
        {900, 0, false, 1.0f, 50.0f}, {400, 1, false, 0.6f, 32.0f}, {200, 3, false, 0.2f, 10.0f},
        {100, 0, true, 0.0f, 50.0f},  {200, 0, true, 0.4f, 20.0f},  {200, 3, true, 0.0f, 50.0f},
        {500, 1, true, 0.8f, 42.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cups) + " cups, streak " + std::to_string(c.streak));
        const auto tuning = UICardGameManager::BotDifficulty(*data, band, c.cups, c.streak, c.forceIA);
        EXPECT_NEAR(tuning.goalProb, c.p, 1e-5f);
        EXPECT_NEAR(tuning.difficulty, c.d, 1e-4f);
    }
}

TEST_F(HandTest, TheDealHandsTheBotItsTuningInABotMatchAndPreparesTheAimAssistOtherwise) {
    BotTuningValues();
    GameInfoManager::EconomyLevelCups band;
    // The band covers the profile set below, level 3 with 10 experience, and 200 cups lie halfway
    // between its first two marks. That is where the expected 0.4 and 20 come from.
    band.level = 3;
    band.min_exp = 0;
    band.max_exp = 1000;
    band.min_cups = 100;
    band.harder_cups = 300;
    band.max_cups = 500;
    data->economyStat.levelCups = {band};
    profile->pLevel(3);
    profile->exp = 10;
    profile->pCups(200);
    profile->streak_lose = 0;
    // The last argument asks for a bot match. The second deal leaves it out and goes through the
    // other branch.
    Deal({2, 3, 4, 5, 9, 10, 11, 13}, 1, true);
    IABehaviour* bot = scene->iaController.get();
    ASSERT_NE(bot, nullptr);
    EXPECT_NEAR(bot->goalProb, 0.4f, 1e-5f);
    EXPECT_NEAR(bot->difficulty, 20.0f, 1e-4f);
    EXPECT_EQ(bot->iaOfensive.setups, 1);

    Restart();
    Deal({2, 3, 4, 5, 9, 10, 11, 13});
    // The controller is fetched again because the match was restarted, so the earlier pointer may
    // not be the scene's current one.
    bot = scene->iaController.get();
    EXPECT_EQ(bot->iaOfensive.setups, 1);
    // Outside a bot match the same object serves the local player: side 1 is its own side, side 2
    // the opponent, and the goal chance is 1 and not the 0.4 tuned from the cups.
    EXPECT_EQ(bot->playerMe.get(), Side(1));
    EXPECT_EQ(bot->playerIA.get(), Side(2));
    EXPECT_EQ(bot->ball.get(), scene->ball.get());
    EXPECT_EQ(bot->goalProb, 1.0f);
}

TEST_F(HandTest, DecksOfFewerThanEightCardsDealWhatTheyHoldAndEmptyPlacesStayEmpty) {
    struct Case {
        std::vector<int32_t> deck;
        int32_t wins;
        std::vector<int32_t> hand;
        int32_t next;
        size_t pile;
    };
    // Ids of 0 and below are skipped and the cards after them move up, so the third row deals just
    // like the second. In the last row the deck is shuffled after five wins, so the empty hand and
    // the -1 mean "not checked" and only the pile's size is certain.
    const Case cases[] = {
        {{2, 3, 4, 5, 9, 10, 11, 13}, 1, {2, 3, 4, 5}, 11, 4},
        {{2, 3, 4, 5, 9}, 1, {2, 3, 4, 5}, 9, 1},
        {{2, 0, 3, -1, 4, 5, 9, 0}, 1, {2, 3, 4, 5}, 9, 1},
        {{2, 3, 4}, 1, {2, 3, 4, 0}, 0, 0},
        {{}, 1, {0, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 5, {0, 0, 0, 0}, 0, 0},
        {{2, 3, 4, 5, 9}, 5, {}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.deck) + " wins " + std::to_string(c.wins));
        NoRules();
        Deal(c.deck, c.wins);
        // Ten elixir, so cost cannot be why a slot is inactive. An empty place must be inactive
        // because it is empty.
        LocalTurn(10.0f);
        if (!c.hand.empty()) EXPECT_EQ(HandIds(), c.hand);
        if (c.next >= 0) EXPECT_EQ(cardBar->nextCard->idCard, c.next);
        EXPECT_EQ(cardBar->listDeck.size(), c.pile);
        for (int slot = 0; slot < 4; ++slot) {
            CardGame* place = Hand(slot);
            if (!place->isEmpty()) continue;
            EXPECT_FALSE(place->isActive());
            EXPECT_FALSE(place->containerCard->gameObject()->activeSelf());
        }
        // Every card in hand can be played and cycled without the pile running dry.
        for (int round = 0; round < 6; ++round) {
            for (int slot = 0; slot < 4; ++slot) {
                if (Hand(slot)->isEmpty()) continue;
                cardBar->cardSelected = Hand(slot);
                cardBar->UserCardSelected();
                EXPECT_FALSE(Hand(slot)->isEmpty());
            }
        }
        Restart();
    }
}

}  // namespace
}  // namespace cards_test

namespace cards_test {
namespace {

TEST_F(HandTest, TheDealStagesTheMissionValues) {
    auto* store = gameManager->gameObject()->AddComponent<PersistentDataObject>();
    store->InitParameters();
    // The mission deck string opens with this value, so it must be stored before the deal builds
    // the string.
    store->SetString(PersistentDataObject::STRING_PARAMS::missionAlign, "A3");
    // Card 2 at level 3 with 12 goals and 1 of the cards its next level needs; card 5 at level 12.
    CardPlayer tamsin(2, 1);
    tamsin.level = 3;
    tamsin.amountGoals = 12;
    profile->cardsManager.UpdateCard(tamsin, false);
    CardPlayer gordon(5, 0);
    gordon.level = 12;
    profile->cardsManager.UpdateCard(gordon, false);
    data->economyStat.upgradeCards = {{1, 5, 2, 4}, {2, 10, 4, 5}, {3, 20, 10, 6}};
    profile->stats_matchs_wins = 1;
    Deal({2, 3, 4, 5, 9, 10, 11, 13}, 1, true);
    using SP = PersistentDataObject::STRING_PARAMS;
    EXPECT_EQ(store->GetString(SP::level_id), "bot");
    EXPECT_EQ(store->GetString(SP::missionCategory), "tutorial");
    // The cards follow in deck order as name and level. Those without a record of their own appear
    // at level 1, while Tamsin and Gordon show the 3 and 12 given above.
    EXPECT_EQ(store->GetString(SP::mission_deck),
              "A3_Tamsin:3_Engy:1_Colm:1_Gordon:12_Nancy:1_Finn:1_Hammer:1_Mischung:1");
    EXPECT_FLOAT_EQ(store->GetFloat(PersistentDataObject::FLOAT_PARAMS::missionDeckAverage), 30.0f / 8.0f);
    const std::string goals = store->GetString(SP::card_goals);
    // There is one field per card id, starting at 1, so card 2 is the second field. It holds a
    // step and not the raw number: 12 goals give 3, and below, the 9 cards still missing give 4.
    EXPECT_EQ(goals.substr(0, 10), "0_3_0_0_0_");                                   // card 2: 12 goals
    EXPECT_EQ(store->GetString(SP::cards_to_levelup).substr(0, 10), "0_4_0_0_0_");  // 10 needed, 1 held
    // Levels are staged with an offset that differs by card: level 3 of card 2 becomes 2 and level
    // 12 of card 5 becomes 8.
    EXPECT_EQ(store->GetString(SP::cards_level).substr(0, 10), "0_2_0_0_8_");
    EXPECT_EQ(std::count(goals.begin(), goals.end(), '_'), 39);
    // Staging the values must not disturb the deal: the hand is still the first four cards in deck
    // order.
    EXPECT_EQ(HandIds(), (std::vector<int32_t>{2, 3, 4, 5}));
}

}  // namespace
}  // namespace cards_test
