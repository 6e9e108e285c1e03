// The bot controller: its set-up from the room, the levels of its cards and the pace of its turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/GameInfoManager.h"
#include "match/PlayerController.h"
#include "tests/bot/BotMatch.h"

namespace {

using bot_test::BotMatch;
using R = Structs::CardRarity;

// Checks the bot's numbers from the plain formulas up to a full set-up. The card level and pace
// tests call static functions and need no match. The set-up test writes level and deck into the
// room as strings, starts a bot match and reads back what the bot made of them, bad values
// included. Its deck check relies on the first test's finding that difficulty 55 adds no noise.
TEST(IABehaviourTest, CardLevelsByRarityAndDifficulty) {
    struct Case {
        const char* name;
        R rarity;
        int32_t level;
        float difficulty;
        bool forceIA;
        float goalProb;
        std::set<int32_t> levels;
    };
    // Across the rows the noise is -1..0 at difficulty 10, -1..1 at 35, 0..1 at 45 and 50, and
    // none at 55. Limits apply after it: the Rare's -1..0 becomes 1.
    const Case cases[] = {
        {"a Legendary at bot level 10: base 2, noise -1..1", R::Legendary, 10, 35.0f, false, 1.0f, {1, 2, 3}},
        {"a Legendary at level 20: base 10, capped at 5", R::Legendary, 20, 35.0f, false, 1.0f, {5}},
        {"a Common at level 14 with +1: capped at 13", R::Common, 14, 45.0f, false, 1.0f, {13}},
        {"a Rare at level 1: base -1, at least 1", R::Rare, 1, 45.0f, false, 1.0f, {1}},
        {"an Epic at level 9: base 5, noise 0..1", R::Epic, 9, 50.0f, false, 1.0f, {5, 6}},
        {"difficulty 55: no noise", R::Common, 7, 55.0f, false, 1.0f, {7}},
        {"difficulty 10: noise -1..0", R::Common, 7, 10.0f, false, 1.0f, {6, 7}},
        {"ForceIA without goal chance: -1..0 whatever the difficulty", R::Common, 7, 45.0f, true, 0.0f, {6, 7}},
        {"ForceIA with a goal chance: the difficulty's band", R::Common, 7, 45.0f, true, 0.5f, {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed seed makes the draws repeatable. Comparing whole sets fails both on a level
        // outside the band and on one that never turns up.
        CorvathUtils::SetRandomSeed(5);
        std::set<int32_t> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(IABehaviour::CardLevel(c.rarity, c.level, c.difficulty, c.forceIA, c.goalProb));
        EXPECT_EQ(seen, c.levels);
    }
}

TEST(IABehaviourTest, ThePaceOfTheBotFollowsTheHumansCups) {
    EXPECT_FLOAT_EQ(IABehaviour::PaceFactor(0), 1.0f);
    // 2000 cups take 5/22 off the factor and 4000 take 10/22, after which it stays flat. A 2
    // second pause lasts about 1.09 seconds at 4000 cups.
    EXPECT_FLOAT_EQ(IABehaviour::PaceFactor(2000), 17.0f / 22.0f);
    EXPECT_FLOAT_EQ(IABehaviour::PaceFactor(4000), 12.0f / 22.0f);
    EXPECT_FLOAT_EQ(IABehaviour::PaceFactor(9000), 12.0f / 22.0f);
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the fixture needs a suite name of its
// own.
class IABehaviourSetupTest : public BotMatch {};

TEST_F(IABehaviourSetupTest, TheSetUpReadsLevelAndDeckFromTheRoomAndFillsTheElixir) {
    struct Case {
        const char* name;
        const char* level;  // null: the room has no "p2lvl"
        int32_t expectedLevel;
    };
    const Case cases[] = {{"a level", "7", 7}, {"not a number", "7a", 1}, {"out of range", "99", 1},
                          {"below range", "0", 1}, {"missing", nullptr, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Must come before StartBotMatch, which would otherwise fill the missing level with "5".
        writeBotKeys = false;
        if (c.level) authority.SetRoomProperty("p2lvl", c.level);
        // Six Commons of the first arena, a card id the data does not know and a slot that is no number.
        const char* deck[] = {"1", "2", "3", "4", "5", "10", "999", "x"};
        for (int i = 0; i < 8; ++i) authority.SetRoomProperty("p2c" + std::to_string(i), deck[i]);
        StartBotMatch(0, 0.6f, 55.0f);
        EXPECT_EQ(Side(2)->level, c.expectedLevel);
        EXPECT_EQ(Side(2)->currentElixir(), 10.0f);
        std::vector<std::pair<int32_t, int32_t>> cards;
        for (const CardDeck& card : bot->listDeck) cards.emplace_back(card.ID, card.level);
        std::sort(cards.begin(), cards.end());
        // The Commons take the bot's level unchanged. At level 7 card 1 appears as {1, 1} twice,
        // for the two bad slots, and once as {1, 7}; sorting makes the deck's own order
        // irrelevant.
        const int32_t L = c.expectedLevel;
        const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 1}, {1, 1}, {1, L}, {2, L},
                                                                   {3, L}, {4, L}, {5, L}, {10, L}};
        EXPECT_EQ(cards, expected) << "the two bad slots hold the default card at level 1";
    }
    // After the loop, so this looks at the last case's bot only.
    EXPECT_EQ(bot->debugLabel, "IA -- GoalProb: 0.6 -- DefenseProb: 0.55 -- Difficulty: 55");
    EXPECT_EQ(bot->iaSummoner.setups, 1);
    EXPECT_EQ(bot->iaExpressions.playerMatchCount, 1);
}

}  // namespace
