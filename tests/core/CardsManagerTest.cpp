/*
 * Checks the card arithmetic, lookups and random picks of the cards manager against a small table
 * of game data. SetUp installs the fixture's own data as the global instance, so a test can change
 * it in place and the manager sees the change. Two scales run through the tests: a card's own
 * level, which starts at 1 for each rarity, and the common level, which shifts rarer cards upwards
 * so that they share one upgrade table.
 */
#include "core/CardsManager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"

using Rarity = Structs::CardRarity;
using CardType = Structs::CardType;

namespace {

// Small hand-made game data: cards 0..6 and 29 with chosen rarities, a 12-row upgrade table whose values
// show the row read (cards = 10 + row, cost = 100 + row, exp = 1000 + row), stadiums 0..3.
class CardsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        using CardStats = GameInfoManager::CardStats;
        const Rarity rarities[] = {Rarity::Common,    Rarity::Common, Rarity::Rare, Rarity::Epic,
                                   Rarity::Legendary, Rarity::Common, Rarity::Rare};
        for (int32_t id = 0; id < 30; ++id) {
            CardStats card;
            card.idCard = id;
            card.cardType = CardType::Character;
            card.idType = id;
            card.cardRarity = id < 7 ? rarities[id] : Rarity::Common;
            data.listCards.push_back(card);
        }
        data.listCards[29].cardType = CardType::Spell;
        data.listCards[29].cardRarity = Rarity::Epic;
        auto& economy = data.economyStat;
        economy.maxLevelCards = 13;
        // The common level at which each rarity begins: common = own + start - 1, so Rare 2 is 4,
        // Epic 1 is 6 and Legendary 5 is 13.
        economy.levelRare = 3;
        economy.levelEpic = 6;
        economy.levelLegendary = 9;
        economy.factorForceLevel = 0.1f;
        // Level n sits at index n - 1 and the table ends at level 12, so common level 13 has no
        // row.
        for (int32_t row = 0; row < 12; ++row) {
            economy.upgradeCards.push_back({row + 1, 100 + row, 10 + row, 1000 + row});
        }
        // Stadium 2 keeps an empty card list, which the random picks need to show the step down to
        // stadium 1.
        data.listStadiums.resize(4);
        data.listStadiums[0].cards = {{1}, {4}};
        data.listStadiums[1].cards = {{2}};
        data.listStadiums[3].cards = {{4}, {6}};
        GameInfoManager::SetInstance(&data);
    }

    CardPlayer Owned(int32_t idCard, int32_t used = 0, int32_t goals = 0) {
        CardPlayer card(idCard, 1);
        card.owner = true;
        card.amountUsed = used;
        card.amountGoals = goals;
        return card;
    }

    GameInfoManager data;
    CardsManager cards;
};

}  // namespace

// Here the card's own level picks the row, not the common one: Legendary 4 reads index 3 and needs
// 13. The cases pair the last level that has a need with the next one, which gives 0: 10 and 11
// for Rare, 8 and 9 for Epic.
TEST_F(CardsManagerTest, CardsNeededFollowOwnLevelWithRarityCaps) {
    struct Case {
        int32_t level;
        Rarity rarity;
        int32_t cards;
    };
    for (const Case& c : std::vector<Case>{{1, Rarity::Common, 10},
                                           {12, Rarity::Common, 21},
                                           {13, Rarity::Common, 0},  // beyond the table
                                           {10, Rarity::Rare, 19},
                                           {11, Rarity::Rare, 0},
                                           {8, Rarity::Epic, 17},
                                           {9, Rarity::Epic, 0},
                                           {4, Rarity::Legendary, 13},
                                           {5, Rarity::Legendary, 0}}) {
        EXPECT_EQ(cards.GetCardsNeedToUpdate(c.level, c.rarity), c.cards) << c.level;
    }
}

// Level 3 has used up the rows of levels 1 and 2, 10 + 11, and the copies in hand add 5 - 2 = 3,
// without those from the shop. At level 11 the Rare cap makes the sum 0, though the copies are
// still there.
TEST_F(CardsManagerTest, AccumulatedCardsAddRowsAndOwnedNonShopCards) {
    EXPECT_EQ(cards.GetAccumulatedCards(2, 1, Rarity::Rare), 0);  // not owned, level 1
    CardPlayer owned = Owned(2);
    owned.level = 3;
    owned.amountCards = 5;
    owned.shopAmount = 2;
    cards.UpdateCard(owned, false);
    EXPECT_EQ(cards.GetAccumulatedCards(2, 3, Rarity::Rare), 10 + 11 + 3);
    EXPECT_EQ(cards.GetAccumulatedCards(2, 11, Rarity::Rare), 0);
}

TEST_F(CardsManagerTest, CoinsAndExperienceFollowTheCommonScale) {
    EXPECT_EQ(cards.GetCostNeedToUpdate(1, 1), 100);        // Common, row 0
    EXPECT_EQ(cards.GetCostNeedToUpdate(3, 1), 105);        // Epic level 1 = common 6, row 5
    EXPECT_EQ(cards.GetCardExperienceByLevel(2, 2), 1003);  // Rare level 2 = common 4
    EXPECT_EQ(cards.GetCostNeedToUpdate(4, 5), 0);          // Legendary 5 = common 13: no row
}

// Card 29 is the mirror. Its common level is turned back into the copied card's own scale: Epic 2
// is 2 + 6 - 1 = 7, which for a Rare card is 7 - 3 + 1 = 5. For a Legendary card 7 - 9 + 1 is -1,
// hence the clamp.
TEST_F(CardsManagerTest, MirrorPlaysAtItsCommonLevelOnTheCopiedCardsScale) {
    EXPECT_EQ(cards.GetLevelCardWithMirror(1), 6);  // not owned: level 1 Epic = common 6
    CardPlayer mirror = Owned(29);
    mirror.level = 2;  // common 7
    cards.UpdateCard(mirror, false);
    EXPECT_EQ(cards.GetLevelCardWithMirror(4), 1);  // Legendary (9): clamped to 1
    EXPECT_EQ(cards.GetLevelCardWithMirror(1), 7);  // Common
    EXPECT_EQ(cards.GetLevelCardWithMirror(2), 5);  // Rare (3)
}

// Looking up a missing card adds nothing to listCards. The first UpdateCard adds an entry and the
// second overwrites it, so the list stays at one, yet both cast the change event.
TEST_F(CardsManagerTest, LookupsReturnPlaceholdersAndUpdatesCopyIntoTheEntry) {
    CardPlayer placeholder = cards.GetCardPlayer(5);
    EXPECT_FALSE(placeholder.owner);
    EXPECT_EQ(placeholder.id, -1);
    EXPECT_EQ(placeholder.level, 1);
    EXPECT_EQ(placeholder.amountCards, 0);
    EXPECT_EQ(placeholder.appearTime, 1);
    EXPECT_TRUE(cards.listCards.empty());

    int32_t events = 0;
    struct Listener {
        int32_t* count;
        int32_t lastId = 0;
        void OnChange(CardPlayer* card) {
            ++*count;
            lastId = card->idCard;
        }
    } listener{&events};
    EventsManager::OnChangeCardPlayer.Add(&listener, &Listener::OnChange);
    CardPlayer fresh(5, 3);
    cards.UpdateCard(fresh, true);
    ASSERT_EQ(cards.listCards.size(), 1u);
    fresh.level = 4;
    cards.UpdateCard(fresh, true);
    EventsManager::OnChangeCardPlayer.Remove(&listener, &Listener::OnChange);
    ASSERT_EQ(cards.listCards.size(), 1u);
    EXPECT_EQ(cards.listCards[0].level, 4);
    EXPECT_TRUE(cards.listCards[0].owner);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(listener.lastId, 5);

    // The first argument is the new id, the second the idCard that finds the entry.
    cards.UpdateIDCard(77, 5);
    EXPECT_EQ(cards.GetCardPlayer(5).id, 77);
    EXPECT_TRUE(cards.HasCard(5));
    EXPECT_FALSE(cards.HasCard(6));
}

// Card 0 leads both counts with 50 and is still passed over. Cards 2 and 5 tie at 7 goals, cards 5
// and 6 at 9 uses.
TEST_F(CardsManagerTest, MostGoalsAndMostUsedDefaultToFourAndKeepTheFirstOnTies) {
    EXPECT_EQ(cards.GetCardWithMoreGoals(), 4);
    EXPECT_EQ(cards.GetCardMoreUsed(), 4);
    cards.listCards = {Owned(0, 50, 50), Owned(2, 3, 7), Owned(5, 9, 7), Owned(6, 9, 1)};
    EXPECT_EQ(cards.GetCardWithMoreGoals(), 2);
    EXPECT_EQ(cards.GetCardMoreUsed(), 5);
}

// Each Stat step reached multiplies force by 1.1 on top of the last result: 100, 110, 121. The
// returned step is the latest Ability one reached, so level 2 still gives 19.
TEST_F(CardsManagerTest, CharacterStatsCompoundOnTheCopy) {
    GameInfoManager::CardCharacterStats row;
    row.force = 100;
    row.stamina = 60.5f;
    row.progression = {{1, Structs::ProgressCharType::Ability, 19},
                       {2, Structs::ProgressCharType::Stat},
                       {3, Structs::ProgressCharType::Stat},
                       {3, Structs::ProgressCharType::Ability, 20}};
    data.listCardCharacters = {row};
    struct Case {
        int32_t level;
        float force;
        int32_t ability;
    };
    for (const Case& c : std::vector<Case>{{1, 100, 19}, {2, 110, 19}, {3, 121, 20}}) {
        // The calculation writes into the row it is given; without the clone, one level's result
        // would be the next one's starting point.
        auto copy = data.listCardCharacters[0].Clone();
        auto step = cards.CalculateCharacterProgress(0, c.level, copy);
        EXPECT_FLOAT_EQ(copy.force, c.force) << c.level;
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->idType, c.ability);
    }
    EXPECT_FLOAT_EQ(data.listCardCharacters[0].force, 100);
    auto copy = row.Clone();
    cards.CalculateCharacterProgress(0, 1, copy);
    EXPECT_FLOAT_EQ(copy.stamina, 60);  // halves to even

    // This overload needs no more of the controller than an AddAbility method. It passes on the
    // ability in force at the level, 20, and not the earlier 19.
    struct RecordingController {
        std::vector<int32_t> added;
        void AddAbility(const GameInfoManager::CharacterProgression& p) { added.push_back(p.idType); }
    } controller;
    copy = row.Clone();
    cards.CalculateCharacterProgress(0, 3, &controller, copy);
    EXPECT_EQ(controller.added, std::vector<int32_t>{20});
}

// Steps up to the asked level apply, so the level 4 one is left out. An Upgrade step adds its
// amount as a Stat step does, taking turns from 2 to 4, and also counts in amountUpgrades.
TEST_F(CardsManagerTest, SpellStatsAddStepAmountsAndCountUpgrades) {
    GameInfoManager::CardSpellStats row;
    row.turns = 2;
    row.progression = {{2, Structs::ProgressSpellType::Stat, Structs::ProgressSpellAffect::Amount, 3},
                       {3, Structs::ProgressSpellType::Upgrade, Structs::ProgressSpellAffect::Turns, 2.5f},
                       {3, Structs::ProgressSpellType::Stat, Structs::ProgressSpellAffect::Area, 0.5f},
                       {4, Structs::ProgressSpellType::Stat, Structs::ProgressSpellAffect::Amount2, 1}};
    data.listCardSpells = {row};
    auto copy = data.listCardSpells[0].Clone();
    cards.CalculateSpellProgress(0, 3, copy);
    EXPECT_FLOAT_EQ(copy.amount, 3);
    EXPECT_EQ(copy.turns, 4);  // 2.5 rounds to 2
    EXPECT_FLOAT_EQ(copy.radiusEffect, 0.5f);
    EXPECT_FLOAT_EQ(copy.amount2, 0);
    EXPECT_EQ(copy.amountUpgrades, 1);
    EXPECT_EQ(data.listCardSpells[0].turns, 2);
}

// The seed makes the draws repeatable, and 200 of them make it practically certain that each of at
// most three candidates turns up, so the sets can be compared exactly.
TEST_F(CardsManagerTest, RandomPicksDrawUniformlyFromTheirCandidates) {
    cards.listCards = {Owned(0), Owned(1), Owned(2), Owned(4), Owned(6)};
    CorvathUtils::SetRandomSeed(7);
    std::set<int32_t> any, rare, stadium3, stadium2;
    for (int i = 0; i < 200; ++i) {
        any.insert(cards.GetRandomCard());
        rare.insert(cards.GetRandomCard(Rarity::Rare));
        stadium3.insert(cards.GetRandomCardByStadium(3));
        stadium2.insert(cards.GetRandomCardByStadium(2));
    }
    EXPECT_EQ(any, (std::set<int32_t>{1, 2, 6}));  // no card 0, no Legendary
    EXPECT_EQ(rare, (std::set<int32_t>{2, 6}));
    EXPECT_EQ(stadium3, (std::set<int32_t>{6}));
    EXPECT_EQ(stadium2, (std::set<int32_t>{2}));  // stadium 2 lists nothing: stadium 1
    EXPECT_EQ(cards.GetRandomCard(Rarity::Epic), CardsManager::kNoCandidateCard);

    // Stadium 0 lists cards 1 and 4: 1 is not owned and 4 is Legendary, so no candidate is left.
    cards.listCards = {Owned(4)};
    EXPECT_EQ(cards.GetRandomCardByStadium(0), CardsManager::kNoCandidateCard);
}

// Card 4 has the most uses, 99, but is Legendary. Of the rest, card 1 with 5 uses and card 5 with
// 4 stay in, and card 2 with 3 drops out. With no cards the answer is 1.
TEST_F(CardsManagerTest, MostUsedPickKeepsTheTwoMostUsedNonLegendaryCards) {
    EXPECT_EQ(cards.GetRandomCardByMostUsed(), 1);
    cards.listCards = {Owned(1, 5), Owned(2, 3), Owned(5, 4), Owned(4, 99)};
    CorvathUtils::SetRandomSeed(3);
    std::set<int32_t> picks;
    for (int i = 0; i < 100; ++i) picks.insert(cards.GetRandomCardByMostUsed());
    EXPECT_EQ(picks, (std::set<int32_t>{1, 5}));
}

// Card 0 is left out although it is Common. The cups limit is inclusive: stadium 1 asks 100, so
// card 2 counts at 100 and not at 99.
TEST_F(CardsManagerTest, CardsByRarityAndStadiumMembership) {
    cards.listCards = {Owned(0), Owned(1), Owned(5), Owned(2)};
    auto commons = cards.GetCardsByRarity(Rarity::Common);
    ASSERT_EQ(commons.size(), 2u);
    EXPECT_EQ(commons[0].idCard, 1);
    EXPECT_EQ(commons[1].idCard, 5);
    data.listStadiums[1].cups = 100;
    EXPECT_TRUE(cards.HasCardFromStadiums(1, 0));
    EXPECT_FALSE(cards.HasCardFromStadiums(2, 99));
    EXPECT_TRUE(cards.HasCardFromStadiums(2, 100));
}
