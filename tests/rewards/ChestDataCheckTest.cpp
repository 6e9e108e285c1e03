// The chest table the game ships (and the web service serves): it loads through the game's own path, has a
// row for every chest type with an entry for every stadium (and every season division), and its ranges
// make sense. Rolling every chest at every arena with the shipped game data gives whole, positive stacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CryptManager.h"
#include "engine/Resources.h"
#include "tests/core/ShippedData.h"
#include "tests/support/RewardsFixture.h"

namespace rewards_test {
namespace {

// Every broken constraint of a table, as a readable line.
std::vector<std::string> CheckChestTable(const ChestsManager& table, size_t stadiums, size_t divisions) {
    // The lines are collected instead of stopping at the first one, so a single run reports
    // everything that is wrong with a table. An empty result means the table keeps all its
    // constraints.
    std::vector<std::string> errors;
    if (table.chests.size() != ChestsManager::kChestTypes) errors.push_back("one row per chest type");
    for (size_t type = 0; type < table.chests.size(); ++type) {
        const ChestsManager::Chest& row = table.chests[type];
        const std::string name = "row " + std::to_string(type);
        // The row number doubles as the chest type, so rows that are complete but in the wrong
        // order are reported here.
        if (row.idChest != static_cast<int32_t>(type)) errors.push_back(name + ": idChest");
        if (row.hours < 0) errors.push_back(name + ": hours");
        // The Season row is indexed by division and the other rows by stadium, so each is measured
        // against its own list. Extra entries are accepted, only a shortage counts.
        const size_t needed = type == static_cast<size_t>(Structs::ChestType::Season) ? divisions : stadiums;
        if (row.arenas.size() < needed) errors.push_back(name + ": an entry per arena");
        for (size_t a = 0; a < row.arenas.size(); ++a) {
            const ChestsManager::ChestData& d = row.arenas[a];
            const std::string at = name + " arena " + std::to_string(a);
            bool gives = false;
            for (const ChestsManager::Item* item : {&d.gold, &d.gems}) {
                // An item without a reward is not range-checked, and it does not count as giving
                // something either.
                if (!item->hasReward) continue;
                gives = true;
                if (item->min < 0 || item->min > item->max) errors.push_back(at + ": coin or gem range");
            }
            for (const ChestsManager::CardAmount* c :
                 {&d.cards.commons, &d.cards.rares, &d.cards.epics, &d.cards.legendary}) {
                // This is checked before the amount, because an extra card can be rolled for a
                // rarity whose amount is 0.
                if (c->probExtra < 0.0f || c->probExtra > 1.0f) errors.push_back(at + ": probExtra");
                // A rarity with only an extra chance does not set gives, so a chest built from
                // chances alone is reported as giving nothing.
                if (c->amount <= 0) continue;
                gives = true;
                // With slotMax no larger than amount, each stack can hold at least one card: 4
                // cards in 1 to 4 stacks pass, 4 cards in up to 5 stacks are reported.
                if (c->slotMin < 1 || c->slotMin > c->slotMax || c->slotMax > c->amount)
                    errors.push_back(at + ": stacks");
            }
            if (d.price_shop < 0) errors.push_back(at + ": price");
            if (!gives) errors.push_back(at + ": gives nothing");
        }
    }
    return errors;
}

class ChestDataCheckTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The shipped cards, stadiums and divisions must be in place first, as the table is
        // measured against their counts. A failed assertion in SetUp makes GoogleTest skip the
        // test body.
        auto loaded = data.LoadCardStats(core_testing::ShippedInfoText());
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        engine::Resources::SetResourcesFolder(KICKVALE_DATA_DIR);
    }
};

TEST_F(ChestDataCheckTest, TheShippedTableLoadsAndKeepsItsConstraints) {
    chests->LoadChestInfo();
    ASSERT_TRUE(chests->IsChestsLoaded);
    const std::vector<std::string> errors =
        CheckChestTable(*chests, data.listStadiums.size(), data.listDivisions.size());
    std::string all;
    for (const std::string& e : errors) all += "\n  " + e;
    EXPECT_TRUE(errors.empty()) << all;
    EXPECT_EQ(chests->chests[2].hours, 8) << "a Gold chest unlocks in 8 hours";
}

TEST_F(ChestDataCheckTest, TheCheckNoticesABrokenTable) {
    chests->LoadChestInfo();
    ASSERT_TRUE(chests->IsChestsLoaded);
    // Each edit must hit a field the check reads. For example, slotMin = 0 is noticed only where
    // that rarity has an amount above 0, and pop_back only where the row has no spare entry.
    struct Case {
        const char* what;
        std::function<void(ChestsManager&)> breakIt;
    } cases[] = {
        {"a missing arena", [](ChestsManager& t) { t.chests[3].arenas.pop_back(); }},
        {"an upside-down range",
         [](ChestsManager& t) {
             t.chests[1].arenas[0].gold = {true, 9, 2};
         }},
        {"stacks of nothing", [](ChestsManager& t) { t.chests[2].arenas[1].cards.rares.slotMin = 0; }},
        {"a chance above one", [](ChestsManager& t) { t.chests[4].arenas[2].cards.epics.probExtra = 1.5f; }},
        {"an empty chest", [](ChestsManager& t) { t.chests[8].arenas[0] = {}; }},
    };
    for (const Case& c : cases) {
        // The rows are copied and put back after each case, so an error found belongs to this case
        // and not to an earlier one.
        const std::vector<ChestsManager::Chest> original = chests->chests;
        c.breakIt(*chests);
        EXPECT_FALSE(CheckChestTable(*chests, data.listStadiums.size(), data.listDivisions.size()).empty())
            << c.what;
        chests->chests = original;
    }
}

TEST_F(ChestDataCheckTest, EveryChestAtEveryArenaRollsWholeStacks) {
    chests->LoadChestInfo();
    ASSERT_TRUE(chests->IsChestsLoaded);
    // The starting collection of a new player.
    Own({5, 4, 3, 8, 2, 1, 20, 22}, 1);
    for (int32_t type = 0; type < ChestsManager::kChestTypes; ++type) {
        for (int32_t arena = 0; arena < 6; ++arena) {
            SCOPED_TRACE(testing::Message() << "chest " << type << " arena " << arena);
            // Rolled cards and coins go to the player, so the later rolls start from a collection
            // that has grown beyond the eight cards owned at first.
            auto rewards = chests->GenerateChestReward(static_cast<Structs::ChestType>(type), arena);
            for (const RewardChest& r : *rewards) {
                EXPECT_GT(r.amountReward, 0);
                if (r.rewardType == Structs::RewardType::Card) EXPECT_NE(data.GetCardByID(r.idCard), nullptr);
            }
        }
    }
}

}  // namespace
}  // namespace rewards_test
