// The deck screen's and card panel's sums and texts, apart from their widgets.
#include "rewards/CollectionRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shop/PanelConvertGemsDirector.h"

namespace {

using Sort = Structs::SortCards;
using Rarity = Structs::CardRarity;

// Sets just the id and the three sort keys; the other fields keep their defaults.
GameInfoManager::CardStats Card(int32_t id, int32_t stadium, int32_t cost, Rarity rarity) {
    GameInfoManager::CardStats card;
    card.idCard = id;
    card.idStadiums = stadium;
    card.costElixir = cost;
    card.cardRarity = rarity;
    return card;
}

TEST(CollectionRulesTest, SortNamesPutOwnedCardsFirstThenTheKeyThenTheId) {
    // The name is built for plain text sorting: 1 for owned or 2 for unowned, then the key, then
    // the id. Stadium 3 gives "03" and id 7 gives "007". The padding matters because text compares
    // digit by digit: without it, id 10 would come before id 9.
    EXPECT_EQ(CollectionRules::SortName(Card(7, 3, 4, Rarity::Epic), true, Sort::Arena), "Card_1_03_007");
    EXPECT_EQ(CollectionRules::SortName(Card(7, 3, 4, Rarity::Epic), false, Sort::Elixir), "Card_2_04_007");
    EXPECT_EQ(CollectionRules::SortName(Card(17, 3, 4, Rarity::Epic), true, Sort::Quality), "Card_1_2_017");

    // An unowned card of the first stadium and lowest cost sorts after every owned card, in every sort.
    const std::vector<GameInfoManager::CardStats> owned = {Card(12, 9, 9, Rarity::Legendary),
                                                           Card(3, 5, 7, Rarity::Epic)};
    // Its keys are the lowest on purpose, so only the owned digit can put it last.
    const GameInfoManager::CardStats unowned = Card(1, 0, 1, Rarity::Common);
    for (Sort sort : {Sort::Arena, Sort::Elixir, Sort::Quality}) {
        std::vector<std::string> names;
        for (const auto& card : owned) names.push_back(CollectionRules::SortName(card, true, sort));
        names.push_back(CollectionRules::SortName(unowned, false, sort));
        // Sorting the bare strings shows that the names alone carry the order: "Card_2" comes
        // after "Card_1" before any key digit is compared.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names.back(), CollectionRules::SortName(unowned, false, sort)) << static_cast<int>(sort);
    }
    // Ties on the key go by card id, a three-digit id after a two-digit one.
    EXPECT_LT(CollectionRules::SortName(Card(9, 2, 3, Rarity::Rare), true, Sort::Arena),
              CollectionRules::SortName(Card(10, 2, 3, Rarity::Rare), true, Sort::Arena));
}

TEST(CollectionRulesTest, TheSortCyclesArenaElixirQualityAndBack) {
    Sort sort = Sort::Arena;
    sort = CollectionRules::NextSort(sort);
    EXPECT_EQ(sort, Sort::Elixir);
    sort = CollectionRules::NextSort(sort);
    EXPECT_EQ(sort, Sort::Quality);
    // The key is compared as text with STREQ, since EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(CollectionRules::SortTextKey(sort), "InventaryByQuality");
    sort = CollectionRules::NextSort(sort);
    EXPECT_EQ(sort, Sort::Arena);
    EXPECT_STREQ(CollectionRules::SortTextKey(sort), "InventaryByArena");
}

TEST(CollectionRulesTest, AStatShowsTheGainOfItsRoundedValue) {
    struct Case {
        float base, gain;
        const char* text;
        bool grows;
        float from, shownGain;
    } cases[] = {
        {10.4f, 0.2f, "10 [FFDA2DFF]+1[-]", true, 10.0f, 1.0f},  // 10 -> 11
        {10.1f, 0.2f, "10", false, 0.0f, 0.0f},                  // stays 10
        {2.5f, 1.0f, "2 [FFDA2DFF]+2[-]", true, 2.0f, 2.0f},     // halves to even: 2 -> 4
        {7.0f, 0.0f, "7", false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // The gain shown is the difference between the rounded values before and after, not the
        // rounded gain. A gain of 0.2 would round to 0 by itself, but 10.4 + 0.2 = 10.6 shows as
        // 11, hence +1; from 10.1 it reaches only 10.3, so nothing is shown.
        const auto shown = CollectionRules::UpgradeStat(c.base, c.gain);
        EXPECT_EQ(shown.text, c.text) << c.base;
        EXPECT_EQ(shown.grows, c.grows) << c.base;
        // The from and gain values are checked only for a stat that grows; the zeros in the other
        // rows are fillers.
        if (c.grows) {
            EXPECT_FLOAT_EQ(shown.from, c.from);
            EXPECT_FLOAT_EQ(shown.gain, c.shownGain);
        }
    }
    // The float variant skips the whole-number rounding and always writes two decimals, dropping
    // only a gain of zero.
    EXPECT_EQ(CollectionRules::UpgradeStatFloat(1.5f, 0.25f).text, "1.50 [FFDA2DFF]+0.25[-]");
    EXPECT_EQ(CollectionRules::UpgradeStatFloat(1.5f, 0.0f).text, "1.50");
}

TEST(CollectionRulesTest, SpellEffectsByIdAreWholePercentagesOrOneDecimal) {
    // The id picks the format and the sign is dropped: 0, 1, 4 and 5 show a whole number, 3 and 6
    // a share times 100 (-0.4 gives 40), 2 and 7 one decimal (1.24 gives 1.2). The cases pass a
    // gain of 0.1 with the flag false, so it must not appear in the text.
    struct Case {
        int32_t id;
        float amount;
        const char* text;
    } cases[] = {
        {0, -3.0f, "3"},  {1, 2.4f, "2"},   {4, 5.0f, "5"},    {5, -1.0f, "1"},
        {3, 0.25f, "25"}, {6, -0.4f, "40"}, {2, 1.24f, "1.2"}, {7, -0.5f, "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollectionRules::SpellEffect(c.id, c.amount, 0.1f, false).text, c.text) << c.id;
    // With the gain: percentages count in whole points.
    const auto percent = CollectionRules::SpellEffect(3, 0.25f, 0.05f, true);
    // Base and gain are both multiplied by 100: 0.25 becomes 25 and 0.05 becomes 5.
    EXPECT_EQ(percent.text, "25 [FFDA2DFF]+5[-]");
    EXPECT_FLOAT_EQ(percent.from, 25.0f);
    EXPECT_FLOAT_EQ(percent.gain, 5.0f);
    // Together with its gain, id 2 changes from one decimal to two.
    EXPECT_EQ(CollectionRules::SpellEffect(2, 1.25f, 0.5f, true).text, "1.25 [FFDA2DFF]+0.50[-]");
    EXPECT_FALSE(CollectionRules::SpellEffect(0, 3.0f, 0.0f, true).grows);
}

TEST(CollectionRulesTest, CountingLabelsOfEffectsKeepTwoDecimals) {
    // The label's name decides the format. "LabEffect" rounds to two decimals and drops trailing
    // zeros, so 2.0 reads "2"; "LabStamina" rounds to a whole number, so 10.6 reads "11".
    EXPECT_EQ(CollectionRules::CountText("LabEffect", 1.256f), "1.26");
    EXPECT_EQ(CollectionRules::CountText("LabEffect", 1.5f), "1.5");
    EXPECT_EQ(CollectionRules::CountText("LabEffect", 2.0f), "2");
    EXPECT_EQ(CollectionRules::CountText("LabStamina", 10.6f), "11");
}

// The height is the base of 1000 plus 100 for each row of other cards and 150 for each row of
// owned ones. With 20 owned, 20 - 8 in the deck = 12 cards make 3 owned rows, and the grid's 32 /
// 4 = 8 rows leave 5. With 3 owned, the difference is negative and must count as no row rather
// than shrink the area.
TEST(CollectionRulesTest, TheCollectionAreaGrowsByRowsOfFour) {
    // 41 cards in the data: 32 in the grid. 20 owned: 3 rows of owned, 8 - 3 = 5 other rows.
    EXPECT_EQ(CollectionRules::ColliderHeight(20, 41, 1000, 100, 150), 1000 + 5 * 100 + 3 * 150);
    // Fewer owned cards than a deck holds make no row of owned cards.
    EXPECT_EQ(CollectionRules::ColliderHeight(3, 41, 1000, 100, 150), 1000 + 8 * 100);
}

TEST(CollectionRulesTest, MissingCoinsCostAGemPerSixteenRoundedUp) {
    // The pairs sit around the steps of 16: 16 coins still cost one gem, 17 cost two, and 33 = 2 *
    // 16 + 1 cost three. Zero or a negative amount costs nothing.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {-5, 0}, {1, 1}, {15, 1}, {16, 1}, {17, 2}, {33, 3}};
    for (auto [coins, gems] : cases) EXPECT_EQ(PanelConvertGemsDirector::GemsFor(coins), gems) << coins;
}

}  // namespace
