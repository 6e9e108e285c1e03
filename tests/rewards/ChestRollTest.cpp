// The roll of one chest: coins, gems, stacks and their cards, the new-card pick, the weighted pick, the
// appear counters, the walkthrough's fixed chest and the change card.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "tests/support/RewardsFixture.h"
#include "tutorial/TutorialMenuDirector.h"

namespace rewards_test {
namespace {

using Type = Structs::RewardType;

class ChestRollTest : public RewardsTest {};

TEST_F(ChestRollTest, AnEmptyChestGivesNothingAndChangesNothing) {
    Own({1, 2, 3}, 4);
    SetAllChests({});
    player->pCoins(70);
    auto rewards = chests->GenerateChestReward(Structs::ChestType::Gold, 0);
    EXPECT_TRUE(rewards->empty());
    // This compares the pointers, not the contents: even a roll without rewards replaces
    // currentRewards.
    EXPECT_EQ(chests->currentRewards, rewards);
    EXPECT_EQ(player->pCoins(), 70);
    EXPECT_EQ(Count(1), 4);
}

TEST_F(ChestRollTest, CoinsAndGemsComeFirstAndReachTheBalancesAndTheSave) {
    Own({1, 2, 3});
    // Equal minimum and maximum leave nothing to chance, so exact sums can be expected without a
    // fixed seed.
    ChestsManager::ChestData contents;
    contents.gold = {true, 50, 50};
    contents.gems = {true, 3, 3};
    contents.cards.commons = Cards(2, 1, 1);
    SetAllChests(contents);
    player->pCoins(100);
    player->pGems(7);

    auto rewards = chests->GenerateChestReward(Structs::ChestType::Silver, 2);
    ASSERT_EQ(rewards->size(), 3u);
    EXPECT_EQ((*rewards)[0], RewardChest(Type::Coins, 50));
    EXPECT_EQ((*rewards)[1], RewardChest(Type::Gems, 3));
    EXPECT_EQ((*rewards)[2].rewardType, Type::Card);
    // The roll itself pays out: 100 + 50 coins and 7 + 3 gems are booked before anything is shown.
    // The save pool holds the new balances as text, not the amounts added.
    EXPECT_EQ(player->pCoins(), 150);
    EXPECT_EQ(player->pGems(), 10);
    EXPECT_EQ(PoolValue("coins"), "150");
    EXPECT_EQ(PoolValue("gems"), "10");
}

// Stack sizes by amount and number of stacks; the player owns every Common, so each stack gives cards.
TEST_F(ChestRollTest, StacksSplitTheAmountWithoutLosingACard) {
    // The exact sizes follow from whole-number shares. For 10 in 3 the share is 3, so two stacks
    // take 3 and the last takes the remaining 4. For 2 in 3 the share is 0, so the first two
    // stacks vanish and the last one gives both cards.
    Own({1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    struct Case {
        int32_t amount, slots;
        std::vector<int32_t> exact;  // empty: only the sum and the bounds are fixed
        int32_t lowest, highest;
    } cases[] = {
        {10, 3, {3, 3, 4}, 3, 4},
        {100, 10, {}, 1, 100},
        // More stacks than cards: shares of nothing give no stack, the last stack takes the rest.
        {2, 3, {2}, 2, 2},
        {1, 1, {1}, 1, 1},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            // Seeding before each roll makes a failure repeatable from the seed named in the
            // trace.
            CorvathUtils::SetRandomSeed(seed);
            ChestsManager::ChestData contents;
            // The same number as lower and upper slot count fixes how many stacks are tried, so
            // only their sizes can vary.
            contents.cards.commons = Cards(c.amount, c.slots, c.slots);
            SetAllChests(contents);
            const std::vector<int32_t> sizes =
                Sizes(*chests->GenerateChestReward(Structs::ChestType::Gold, 0));
            SCOPED_TRACE(testing::Message() << c.amount << " in " << c.slots << ", seed " << seed);
            EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), c.amount);
            // Fewer stacks than slots are allowed, because a stack of nothing is left out of the
            // rewards. The sum above must still be exact.
            EXPECT_LE(static_cast<int32_t>(sizes.size()), c.slots);
            for (int32_t size : sizes) {
                EXPECT_GE(size, c.lowest);
                EXPECT_LE(size, c.highest);
            }
            if (!c.exact.empty()) EXPECT_EQ(sizes, c.exact);
        }
    }
}

TEST_F(ChestRollTest, TheHundredInTenSplitStaysWithinTheJitterUntilTheLastStack) {
    Own({1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    ChestsManager::ChestData contents;
    contents.cards.commons = Cards(100, 10, 10);
    SetAllChests(contents);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        CorvathUtils::SetRandomSeed(seed);
        const std::vector<int32_t> sizes = Sizes(*chests->GenerateChestReward(Structs::ChestType::Gold, 0));
        // Without this, an empty roll would skip the loop below and pass unnoticed.
        ASSERT_FALSE(sizes.empty());
        // Every stack but the last one is the share of 10 moved by at most 2.
        for (size_t i = 0; i + 1 < sizes.size(); ++i) {
            // The last stack is left out of these bounds because it absorbs the difference: if the
            // nine before it took 8 each, 72 cards would be gone and it would hold 28.
            EXPECT_GE(sizes[i], 8);
            EXPECT_LE(sizes[i], 12);
        }
    }
}

TEST_F(ChestRollTest, EachCandidateComesAtMostOnceSoStacksBeyondTheCandidatesGiveNothing) {
    // Two Rares drop at stadium 0 (6, 7) and 8 is not owned: three stacks give at most two.
    Own({6, 7});
    ChestsManager::ChestData contents;
    // Nine cards in three stacks make 3 per stack. The third stack finds no candidate left, and
    // its share is dropped instead of being added to the other two.
    contents.cards.rares = Cards(9, 3, 3);
    SetAllChests(contents);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        CorvathUtils::SetRandomSeed(seed);
        const std::vector<int32_t> ids = CardIds(*chests->GenerateChestReward(Structs::ChestType::Gold, 0));
        // The count is needed beside the set: a set would hide a card that was drawn twice.
        EXPECT_EQ(ids.size(), 2u);
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()), (std::set<int32_t>{6, 7}));
    }
}

TEST_F(ChestRollTest, ANewCardChanceOfOneGivesExactlyOneNewCardOnTheFirstStack) {
    // Rares 6 and 7 are not owned, 8 is.
    Own({8});
    // A chance of 1 makes the new-card pick certain, so the test depends on no seed.
    data.economyStat.newRareCardPerc = 1.0f;
    ChestsManager::ChestData contents;
    contents.cards.rares = Cards(6, 2, 2);
    SetAllChests(contents);
    int newCards = 0;
    // The event is counted as well as the flag, since listeners learn of a new card through it.
    EventsManager::OnGetNewCard.Add(this, "count", [&] { ++newCards; });

    auto rewards = chests->GenerateChestReward(Structs::ChestType::Gold, 0);
    ASSERT_EQ(rewards->size(), 2u);
    const RewardChest& first = (*rewards)[0];
    EXPECT_TRUE(first.isNewCard);
    EXPECT_TRUE(first.idCard == 6 || first.idCard == 7);
    // The second stack falls back to the owned Rare although another unowned one remains: a chest
    // hands out one new card at most here. Six cards in two stacks make 3 each.
    EXPECT_EQ((*rewards)[1], RewardChest(8, 3, false));
    EXPECT_EQ(newCards, 1);
    // The card was not owned before, so its whole count comes from this stack.
    EXPECT_EQ(Count(first.idCard), 3);
    EXPECT_FALSE(player->cardsManager.HasCard(first.idCard == 6 ? 7 : 6));
}

TEST_F(ChestRollTest, CardsGatheredLeastAreChosen) {
    // Weight of a candidate: appearTime x (sum of gathered - gathered). Card 2 has gathered nothing, so
    // card 1 (10 cards) weighs 0 and card 2 weighs 10: the pick is card 2 every time.
    FillGameData(data, {{0, Rarity::Common, 0}, {1, Rarity::Common, 0}, {2, Rarity::Common, 0}});
    ChestsManager::ChestData contents;
    contents.cards.commons = Cards(5, 1, 1);
    SetAllChests(contents);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        CorvathUtils::SetRandomSeed(seed);
        // The counts are set again before each roll, because the roll adds 5 cards to card 2. With
        // 10 and 5 gathered the sum would be 15, card 1 would weigh 5 instead of 0, and the pick
        // would depend on the seed.
        Own({1}, 10);
        Own({2}, 0);
        EXPECT_EQ(CardIds(*chests->GenerateChestReward(Structs::ChestType::Gold, 0)),
                  std::vector<int32_t>{2});
    }
}

TEST_F(ChestRollTest, WithEveryWeightZeroTheCandidatesComeInTableOrder) {
    // The cards are owned in another order than the table lists them, so the expected 1, 2, 3 can
    // only come from the table's order.
    Own({3, 1, 2}, 4);
    // The factor scales the appear time's share in the weight, so 0 brings every candidate to
    // weight 0 and takes chance out of the pick.
    data.economyStat.appearTimeFactor = 0.0f;
    ChestsManager::ChestData contents;
    contents.cards.commons = Cards(3, 3, 3);
    SetAllChests(contents);
    EXPECT_EQ(CardIds(*chests->GenerateChestReward(Structs::ChestType::Gold, 0)),
              (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ChestRollTest, TheOrderIsCoinsGemsStacksByRarityThenExtras) {
    Own({1, 2, 6, 7, 9, 11});
    ChestsManager::ChestData contents;
    contents.gold = {true, 5, 5};
    contents.gems = {true, 1, 1};
    contents.cards.commons = Cards(4, 1, 1, 1.0f);
    contents.cards.rares = Cards(2, 1, 1, 1.0f);
    contents.cards.epics = Cards(1, 1, 1);
    // An amount of 0 gives no Legendary stack, but the extra chance of 1 is still rolled and gives
    // one card.
    contents.cards.legendary = Cards(0, 1, 1, 1.0f);
    SetAllChests(contents);
    auto rewards = chests->GenerateChestReward(Structs::ChestType::Magic, 1);
    // Eight entries: coins, gems, three stacks (Common, Rare, Epic) and three extras (Common,
    // Rare, Legendary). The Epic line sets no extra chance and adds none.
    ASSERT_EQ(rewards->size(), 8u);
    EXPECT_EQ((*rewards)[0].rewardType, Type::Coins);
    EXPECT_EQ((*rewards)[1].rewardType, Type::Gems);
    const std::vector<int32_t> sizes = Sizes(*rewards);
    // The stacks hold 4, 2 and 1 cards, and each extra is a single card. Extras follow after all
    // the stacks, so the rarities start again from Common at index 3.
    EXPECT_EQ(sizes, (std::vector<int32_t>{4, 2, 1, 1, 1, 1}));
    const std::vector<int32_t> ids = CardIds(*rewards);
    auto rarityOf = [&](int32_t id) { return data.GetCardByID(id)->cardRarity; };
    EXPECT_EQ(rarityOf(ids[0]), Rarity::Common);
    EXPECT_EQ(rarityOf(ids[1]), Rarity::Rare);
    EXPECT_EQ(rarityOf(ids[2]), Rarity::Epic);
    EXPECT_EQ(rarityOf(ids[3]), Rarity::Common);
    EXPECT_EQ(rarityOf(ids[4]), Rarity::Rare);
    EXPECT_EQ(ids[5], 11);
}

TEST_F(ChestRollTest, AppearCountersRiseForCardsLeftOutAndRestartForCardsGiven) {
    Own({1, 9}, 2);
    for (int32_t id : {1, 9}) {
        // The card is a copy, so the changed counter has to be written back with UpdateCard to
        // take effect.
        CardPlayer card = player->cardsManager.GetCardPlayer(id);
        card.appearTime = 3;
        player->cardsManager.UpdateCard(card, false);
    }
    data.economyStat.appearTimeFactor = 0.0f;
    ChestsManager::ChestData contents;
    contents.cards.commons = Cards(2, 1, 1);
    SetAllChests(contents);
    ASSERT_EQ(CardIds(*chests->GenerateChestReward(Structs::ChestType::Gold, 0)), std::vector<int32_t>{1});
    // Both counters start at 3. The card given restarts at 1, while card 9, whose rarity this
    // chest does not hold, still counts as left out and rises to 4.
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).appearTime, 1);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(9).appearTime, 4);
}

TEST_F(ChestRollTest, TheSeasonChestDrawsCardsFromTheLastStadium) {
    Own({1, 21});
    ChestsManager::ChestData contents;
    // Two stacks of 2 cards need two different candidates, so both cards must appear if both are
    // in reach.
    contents.cards.commons = Cards(4, 2, 2);
    SetAllChests(contents);
    data.economyStat.appearTimeFactor = 0.0f;
    // Division 0 of the Season chest, cards of stadium 4: both 1 and 21 can come.
    const std::vector<int32_t> season = CardIds(*chests->GenerateChestReward(Structs::ChestType::Season, 0));
    EXPECT_EQ(std::set<int32_t>(season.begin(), season.end()), (std::set<int32_t>{1, 21}));
    // A Gold chest of stadium 0 never gives 21.
    EXPECT_EQ(CardIds(*chests->GenerateChestReward(Structs::ChestType::Gold, 0)), std::vector<int32_t>{1});
}

TEST_F(ChestRollTest, TheWalkthroughsFreeChestGivesItsCoinsAndTwoGordons) {
    Own({1, 2}, 1);
    // The fixed chest needs the active walkthrough as well as the exact phase set below. The
    // director must exist before the roll.
    gameManager->tutorialMenuActive = true;
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialMenuDirector>();
    tutorial->tutorialMenuPhaseR = Structs::TutorialMenuPhase::TapOpenFreeChest2;
    ChestsManager::ChestData contents;
    contents.gold = {true, 20, 20};
    contents.gems = {true, 2, 2};
    // The cards in the table are there to be ignored: had they been rolled, the Commons alone
    // would give two stacks of 5 and an extra.
    contents.cards.commons = Cards(10, 2, 2, 1.0f);
    contents.cards.rares = Cards(5, 1, 1);
    SetAllChests(contents);

    auto rewards = chests->GenerateChestReward(Structs::ChestType::Free, 0);
    ASSERT_EQ(rewards->size(), 3u);
    EXPECT_EQ((*rewards)[0], RewardChest(Type::Coins, 20));
    EXPECT_EQ((*rewards)[1], RewardChest(Type::Gems, 2));
    // Card 5 was not owned before this roll, yet the fixed reward is expected without the new-card
    // flag.
    EXPECT_EQ((*rewards)[2], RewardChest(5, 2, false));
    EXPECT_EQ(Count(5), 2);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(1).appearTime, 1) << "appear counters untouched";

    // Another phase rolls normally.
    tutorial->tutorialMenuPhaseR = Structs::TutorialMenuPhase::WaitOpenFreeChest2;
    // Coins, gems and the two Common stacks already make four entries, so the fixed list of three
    // can't pass here.
    EXPECT_GT(chests->GenerateChestReward(Structs::ChestType::Free, 0)->size(), 3u);
}

TEST_F(ChestRollTest, AnArenaBeyondTheTableUsesItsLastEntryAndAnUnknownTypeGivesNothing) {
    ChestsManager::ChestData small, big;
    small.gold = {true, 1, 1};
    big.gold = {true, 9, 9};
    ChestsManager::Chest row;
    // Two entries stand for arenas 0 and 1. Arena 7 is brought down to index 1, which pays 9
    // coins, where the first entry would pay 1.
    row.arenas = {small, big};
    chests->chests.assign(ChestsManager::kChestTypes, row);
    EXPECT_EQ((*chests->GenerateChestReward(Structs::ChestType::Gold, 7))[0].amountReward, 9);
    EXPECT_TRUE(chests->GenerateChestReward(static_cast<Structs::ChestType>(12), 0)->empty());
}

// ---- the change card ----

TEST_F(ChestRollTest, ChangingTheOnlyCandidateGivesTheSameCardBack) {
    Own({9}, 1);
    // The card table is cut down so that card 9 is the only Epic, which leaves the change nothing
    // else to draw.
    FillGameData(data, {{0, Rarity::Common, 0}, {9, Rarity::Epic, 0}});
    ChestsManager::ChestData contents;
    contents.cards.epics = Cards(3, 1, 1);
    SetAllChests(contents);
    auto rewards = chests->GenerateChestReward(Structs::ChestType::Free, 0);
    ASSERT_EQ(rewards->size(), 1u);
    ASSERT_EQ(Count(9), 4);
    chests->SwapCard((*rewards)[0]);
    EXPECT_EQ((*rewards)[0], RewardChest(9, 3, false));
    // The count stays at 1 + 3 = 4. Giving the stack again without first taking it back would make
    // it 7.
    EXPECT_EQ(Count(9), 4);
}

TEST_F(ChestRollTest, ChangingACardMovesItsStackToAnotherCardOfTheRarityInPlace) {
    Own({6}, 1);
    ChestsManager::ChestData contents;
    contents.cards.rares = Cards(4, 1, 1);
    SetAllChests(contents);
    int newCards = 0;
    EventsManager::OnGetNewCard.Add(this, "count", [&] { ++newCards; });
    auto rewards = chests->GenerateChestReward(Structs::ChestType::Free, 0);
    ASSERT_EQ(CardIds(*rewards), std::vector<int32_t>{6});
    // One card owned plus the stack of 4: the roll has already delivered the cards, so a change
    // must take them back from the player.
    ASSERT_EQ(Count(6), 5);

    // The argument is the element inside the list itself, which the change overwrites. That is why
    // the result can be read through currentRewards afterwards.
    chests->SwapCard((*rewards)[0]);
    // 6 is taken, so the change draws 7 or 8, neither owned: a new card for the player.
    const RewardChest& changed = (*chests->currentRewards)[0];
    EXPECT_TRUE(changed.idCard == 7 || changed.idCard == 8) << changed.idCard;
    EXPECT_EQ(changed.amountReward, 4);
    EXPECT_FALSE(changed.isNewCard) << "the flag stays as rolled";
    // Card 6 loses exactly the 4 rolled cards and keeps the one owned earlier, while the other
    // card starts from 0 and receives all 4.
    EXPECT_EQ(Count(6), 1);
    EXPECT_EQ(Count(changed.idCard), 4);
    EXPECT_EQ(newCards, 1);
}

TEST_F(ChestRollTest, ARewardOutsideTheLastRollIsNotChanged) {
    Own({6}, 1);
    ChestsManager::ChestData contents;
    contents.cards.rares = Cards(4, 1, 1);
    SetAllChests(contents);
    auto first = chests->GenerateChestReward(Structs::ChestType::Free, 0);
    // This second roll replaces currentRewards, while first still holds the older list. Both rolls
    // give 4 of card 6, so the old reward has the same values as the current one and must still be
    // turned down.
    chests->GenerateChestReward(Structs::ChestType::Free, 0);
    // Taken after both rolls, at 1 + 4 + 4 = 9, so a difference later can only come from the two
    // changes.
    const int32_t before = Count(6);
    RewardChest coins(Type::Coins, 10);
    chests->SwapCard((*first)[0]);
    chests->SwapCard(coins);
    EXPECT_EQ((*first)[0].idCard, 6);
    EXPECT_EQ(Count(6), before);
}

}  // namespace
}  // namespace rewards_test
