// The one door for the player's goods: refusal of an overspend, one change event per transaction, the save
// holding exactly what changed, and the change found by the next start after a kill right after Apply.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/PlayerGoods.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "tests/core/ProfileFixture.h"
#include "tests/support/HangGuard.h"

using profile_test::ProfileTest;
using F = protocol::UserFields;

namespace {

// Gives each test a loaded player with 100 coins, 20 gems and 40 cups, an empty save pool, the
// automatic pool save switched off and a count of currency change events. The expected balances in
// the tests are worked out from these numbers.
class PlayerGoodsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        MakePlayer();
        player->LoadUserInfo();
        ASSERT_TRUE(player->isUserLoaded);
        player->pCoins(100);
        player->pGems(20);
        player->pCups(40);
        // The pool and its flag are reset after the balances are set, so whatever a test finds in
        // them later was put there by its own calls.
        player->poolSaveData = PoolSaveData(0);
        player->doAutoSavePool = false;
        // The starting state has to be in the file itself, because the kill test opens further
        // stores on the same path.
        ASSERT_TRUE(prefs->Save());
        // Subscribed last, so that setting the starting balances does not count as an event.
        EventsManager::OnChangePlayerCurrencies.Add(this, "count", [this] { ++events; });
    }
    void TearDown() override {
        // The callback captures this fixture, so it is removed, under the same owner and name,
        // before the fixture goes away.
        EventsManager::OnChangePlayerCurrencies.Remove(this, "count");
        ProfileTest::TearDown();
    }

    int events = 0;
};

}  // namespace

TEST_F(PlayerGoodsTest, OverspendIsRefusedWithNothingWrittenSavedStagedOrRaised) {
    // The first two cases miss by one: -101 against 100 coins and -21 against 20 gems. In the
    // third, 10 coins could be paid but 25 gems could not, and the coins must stay untouched too.
    struct Case {
        const char* what;
        int32_t coins;
        int32_t gems;
    } cases[] = {{"coins past the balance", -101, 0},
                 {"gems past the balance", 0, -21},
                 {"one affordable, one not", -10, -25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool staged = false;
        bool wrote = false;
        GoodsTransaction change;
        change.reason = "test";
        change.coins = c.coins;
        change.gems = c.gems;
        change.cards = {{7, 3}};
        // This callback and the analytics one only set flags, which shows whether a refused
        // transaction ran either of them.
        change.alsoWrite = [&](PlayerManager&) { wrote = true; };
        change.alsoSave = {F::amount_refresh_shop};
        change.analytics = [&] { staged = true; };
        EXPECT_EQ(player->Apply(change), GoodsResult::Refused);
        EXPECT_EQ(player->pCoins(), 100);
        EXPECT_EQ(player->pGems(), 20);
        // The default of -1 tells a missing key apart from a stored balance.
        EXPECT_EQ(prefs->GetInt(PlayerManager::kKeyCoins, -1), 100);
        EXPECT_EQ(player->cardsManager.GetCardPlayer(7).amountCards, 0);
        EXPECT_FALSE(wrote);
        EXPECT_FALSE(staged);
        EXPECT_TRUE(player->poolSaveData->IsEmpty());
        EXPECT_FALSE(player->doAutoSavePool);
        EXPECT_EQ(events, 0);
    }
    // Exactly the balance is no overspend.
    GoodsTransaction all;
    // The refusals above left 100 and 20 in place, so this spends both down to exactly 0.
    all.coins = -100;
    all.gems = -20;
    EXPECT_EQ(player->Apply(all), GoodsResult::Applied);
    EXPECT_EQ(player->pCoins(), 0);
    EXPECT_EQ(player->pGems(), 0);
}

TEST_F(PlayerGoodsTest, OneEventPerTransactionAndTheSaveHoldsExactlyTheChangedFields) {
    struct Case {
        const char* what;
        GoodsTransaction change;
        // Field keys expected in the pool. Granted cards are pooled in a list of their own, so the
        // cards-only case expects no keys and two cards.
        std::vector<std::string> keys;
        int32_t cards;  // pooled cards
    };
    GoodsTransaction gems;
    gems.gems = -5;
    // The counter is not part of the goods: alsoWrite changes it inside the transaction, and
    // alsoSave names it so that it is pooled along with the gems.
    gems.alsoWrite = [](PlayerManager& p) { p.amount_refresh_shop += 1; };
    gems.alsoSave = {F::amount_refresh_shop};
    GoodsTransaction reward;
    reward.coins = 25;
    reward.cups = -50;  // cups may go below 0, as the property lets them
    GoodsTransaction cards;
    cards.cards = {{7, 3}, {9, 1}};
    // The cases run on one player and add up: gems 20 - 5 = 15, coins 100 + 25 = 125, cups 40 - 50
    // = -10.
    std::vector<Case> cases;
    cases.push_back({"gems and a counter", gems, {"gems", "amount_refresh_shop"}, 0});
    cases.push_back({"coins and cups", reward, {"coins", "cups"}, 0});
    cases.push_back({"cards only", cards, {}, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, or the keys of the case before would show up among this one's.
        player->poolSaveData = PoolSaveData(0);
        events = 0;
        int staged = 0;
        // A copy, since the case is const and the analytics callback has to count into this pass's
        // own variable.
        GoodsTransaction change = c.change;
        change.analytics = [&] { ++staged; };
        ASSERT_EQ(player->Apply(change), GoodsResult::Applied);
        EXPECT_EQ(events, 1);
        EXPECT_EQ(staged, 1);
        std::vector<std::string> keys = PoolKeys();
        std::vector<std::string> expected = c.keys;
        std::sort(keys.begin(), keys.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(static_cast<int32_t>(player->poolSaveData->listSaveCards.size()), c.cards);
        EXPECT_TRUE(player->doAutoSavePool);
    }
    // The pool now holds the last case alone, which granted cards, so the coins pooled by the case
    // before are gone.
    EXPECT_EQ(PoolValue("coins"), "<none>");
    EXPECT_EQ(player->pGems(), 15);
    EXPECT_EQ(player->amount_refresh_shop, 1);
    EXPECT_EQ(player->pCoins(), 125);
    EXPECT_EQ(player->pCups(), -10);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(7).amountCards, 3);
}

// A chest won, experience and a chest's rolled cards through the door queue the same save as the calls
// they replace, in the same order, and raise no change of the currencies when asked not to.
TEST_F(PlayerGoodsTest, ChestExperienceAndRolledCardsSaveWhatTheirOwnCallsSaved) {
    // Takes keys and values in pool order, unsorted, so comparing two snapshots also compares the
    // order of saving.
    auto pool = [this] {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const FieldValue& pair : player->poolSaveData->listFieldsValues)
            entries.emplace_back(pair.key, pair.value);
        return entries;
    };
    // Puts the chest slots back to empty and clears the pool, so the direct call and the
    // transaction start from the same state.
    auto emptySlots = [this] {
        for (int32_t s = 0; s < PlayerManager::kChestSlots; ++s)
            *player->ChestSlotAt(s).state = static_cast<int32_t>(Structs::ChestState::Empty);
        player->show_chest_slot = -1;
        player->poolSaveData = PoolSaveData(0);
    };
    struct Case {
        const char* what;
        std::function<void()> direct;
        GoodsTransaction change;
        GoodsApplied expected;
    };
    // With experience at 0 and level 1, the first level's whole requirement is just what gains a
    // level.
    const int32_t levelExp = data.economyStat.playerLevels.front().exp;
    std::vector<Case> cases;
    cases.push_back({"a chest into the first empty slot",
                     [this] { player->AddChest(Structs::ChestType::Gold); },
                     {.chest = Structs::ChestType::Gold, .raiseChange = false},
                     {.chestSlot = 0}});
    cases.push_back({"experience that gains a level",
                     [this, levelExp] { player->AddExperience(levelExp, {}, false); },
                     {.experience = ExperienceGain{.amount = levelExp}, .raiseChange = false},
                     {.levelUp = true}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->exp = 0;
        player->pLevel(1);
        emptySlots();
        // The direct call runs first and its pool is kept. The player is then rewound and the same
        // change goes through Apply, which must leave an equal pool.
        c.direct();
        const auto before = pool();
        player->exp = 0;
        player->pLevel(1);
        emptySlots();
        // Cleared after the direct call, so only events from Apply are counted.
        events = 0;
        GoodsApplied applied;
        ASSERT_EQ(player->Apply(c.change, &applied), GoodsResult::Applied);
        EXPECT_EQ(pool(), before);
        EXPECT_EQ(applied.chestSlot, c.expected.chestSlot);
        EXPECT_EQ(applied.levelUp, c.expected.levelUp);
        EXPECT_EQ(events, 0);
    }

    // Every slot taken: no chest, nothing saved.
    for (int32_t s = 0; s < PlayerManager::kChestSlots; ++s)
        *player->ChestSlotAt(s).state = static_cast<int32_t>(Structs::ChestState::Locked);
    player->poolSaveData = PoolSaveData(0);
    GoodsApplied full;
    // A chest that finds no slot does not refuse the transaction: the result is still Applied, and
    // the slot of -1 reports that nothing was placed.
    ASSERT_EQ(player->Apply({.chest = Structs::ChestType::Silver}, &full), GoodsResult::Applied);
    EXPECT_EQ(full.chestSlot, -1);
    EXPECT_TRUE(PoolKeys().empty());

    // A chest's roll adds to the card but not to its shop counter; bought cards add to both.
    const CardPlayer card = player->cardsManager.GetCardPlayer(7);
    // Two grants to card 7: 4 uncounted, then 1 with the default. The card gains 4 + 1 = 5, its
    // shop counter only 1.
    ASSERT_EQ(player->Apply({.cards = {CardGrant{.idCard = 7, .amount = 4, .counted = false}}}),
              GoodsResult::Applied);
    ASSERT_EQ(player->Apply({.cards = {CardGrant{.idCard = 7, .amount = 1}}}), GoodsResult::Applied);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(7).amountCards, card.amountCards + 5);
    EXPECT_EQ(player->cardsManager.GetCardPlayer(7).shopAmount, card.shopAmount + 1);
}

// A process killed right after Apply returned: the next start finds the balances and the pending save.
TEST_F(PlayerGoodsTest, KilledRightAfterApplyTheNextStartHasTheChangeAndItsPendingSave) {
    const std::string file = prefs->File().string();
    // The child gets a copy of the parent's memory, including the loaded player with its starting
    // balances.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens its own store on the file; nothing of the parent's is used there.
        platform::Preferences childPrefs(file);
        platform::Preferences::SetCurrent(&childPrefs);
        GoodsTransaction change;
        change.coins = 30;
        change.gems = -4;
        change.cards = {{7, 2}};
        const bool ok = player->Apply(change) == GoodsResult::Applied;
        // SIGKILL lets no destructor or exit handler run, so the file holds only what was written
        // by the time Apply returned. If the change was not applied, the child leaves through
        // _exit instead, which skips the exit handlers inherited from the parent.
        if (ok) kill(getpid(), SIGKILL);
        _exit(1);
    }
    // Bounded, so a child that hangs fails the test instead of the run.
    int waitStatus = 0;
    const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    // With WNOHANG, waitpid returns 0 while the child is still running, which leaves room to check
    // the deadline between polls.
    while (waitpid(child, &waitStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(child, &waitStatus, 0);
            FAIL() << "the child did not end in time";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Only the child that applied its change dies by a signal; the _exit(1) path ends normally and
    // fails here.
    ASSERT_TRUE(WIFSIGNALED(waitStatus)) << "the child's transaction was not applied";

    // Opens the file afresh, as a next start would, because the parent's old store has not seen
    // the child's writes. The current store is then pointed at the new one, as the old object is
    // destroyed by this assignment.
    prefs = std::make_unique<platform::Preferences>(file);
    platform::Preferences::SetCurrent(prefs.get());
    EXPECT_EQ(prefs->GetInt(PlayerManager::kKeyCoins, -1), 130);
    EXPECT_EQ(prefs->GetInt(PlayerManager::kKeyGems, -1), 16);
    // The pending save is kept as an enciphered JSON record with the pool under its "pool" key, so
    // it is deciphered and parsed before it can be compared.
    auto plain = CryptManager::DecryptString(prefs->GetString(PlayerManager::kKeyPendingSave));
    ASSERT_TRUE(plain);
    auto record = platform::ParseJson(plain.Value());
    ASSERT_TRUE(record);
    PoolSaveData pool;
    ASSERT_TRUE(platform::Read(record.Value(), "pool", pool));
    std::vector<std::string> keys;
    for (const FieldValue& pair : pool.listFieldsValues) keys.push_back(pair.key + "=" + pair.value);
    std::sort(keys.begin(), keys.end());
    // Pooled values are the resulting balances, not the differences: 100 + 30 and 20 - 4.
    EXPECT_EQ(keys, (std::vector<std::string>{"coins=130", "gems=16"}));
    ASSERT_EQ(pool.listSaveCards.size(), 1u);
    EXPECT_EQ(pool.listSaveCards[0].idCard, 7);
    EXPECT_EQ(pool.listSaveCards[0].amountCards, 2);
}
