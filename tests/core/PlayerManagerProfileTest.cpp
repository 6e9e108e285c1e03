// The own profile's local rules: resource properties, experience and level, stadium and division moves,
// the save pool's entries, decks, owned cards and chest slots.
#include <gtest/gtest.h>

#include <chrono>

#include "leagues/SeasonsManager.h"
#include "match/GameDirector.h"
#include "tests/core/ProfileFixture.h"

using profile_test::ProfileTest;
using F = protocol::UserFields;

namespace {

// Runs the own profile's rules on one player, with no web service started. The tests change that
// player through its methods and then read back up to three places: the member fields, the
// preference store and the pool of queued saves. PoolKeys is compared as an ordered list, so both
// the set of queued fields and their order count. Table tests reuse the same player for all their
// rows, so each row first writes the values it depends on, or compares before and after.
class PlayerManagerProfileTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        MakePlayer();
        // A loaded device-only profile: the new-profile values.
        player->LoadUserInfo();
        // LoadUserInfo has to finish within the call here, as no frame is pumped before this
        // check. A fatal failure in SetUp also keeps the test body from running on a half-built
        // player.
        ASSERT_TRUE(player->isUserLoaded);
        // Starts from an empty pool with sending off, so the keys and the flag a test sees come
        // from its own calls.
        player->poolSaveData = PoolSaveData(0);
        player->doAutoSavePool = false;
    }
};

}  // namespace

TEST_F(PlayerManagerProfileTest, CoinsAndGemsNeverGoBelowZeroWhileCupsMay) {
    using Set = void (*)(PlayerManager&, int32_t);
    using Get = int32_t (*)(PlayerManager&);
    // Getter and setter share one overloaded name. Captureless lambdas pick the overload and
    // convert to plain function pointers, which lets one table drive all four properties.
    const Set coins = [](PlayerManager& p, int32_t v) { p.pCoins(v); };
    const Set gems = [](PlayerManager& p, int32_t v) { p.pGems(v); };
    const Set cups = [](PlayerManager& p, int32_t v) { p.pCups(v); };
    const Set level = [](PlayerManager& p, int32_t v) { p.pLevel(v); };
    const Get getCoins = [](PlayerManager& p) { return p.pCoins(); };
    const Get getGems = [](PlayerManager& p) { return p.pGems(); };
    const Get getCups = [](PlayerManager& p) { return p.pCups(); };
    const Get getLevel = [](PlayerManager& p) { return p.pLevel(); };
    struct Case {
        const char* what;
        Set set;
        Get get;
        const char* key;
        int32_t written;
        int32_t expected;
    } cases[] = {
        {"coins -5", coins, getCoins, "coins", -5, 0}, {"coins 42", coins, getCoins, "coins", 42, 42},
        {"gems -1", gems, getGems, "gems", -1, 0},     {"gems 7", gems, getGems, "gems", 7, 7},
        {"cups -5", cups, getCups, "cups", -5, -5},    {"level 4", level, getLevel, "level", 4, 4},
    };
    for (const Case& c : cases) {
        c.set(*player, c.written);
        // The default 12345 is a value no row expects, so a key that was never written fails
        // instead of passing as 0.
        EXPECT_EQ(prefs->GetInt(c.key, 12345), c.expected) << c.what;
        EXPECT_EQ(c.get(*player), c.expected) << c.what;
    }
    EXPECT_EQ(player->coins, 42);
    EXPECT_EQ(player->cups, -5);

    // The balances are read from the preference store; a device that never wrote the level reads 1.
    prefs->SetInt("coins", 77);
    // The store was changed behind the player's back. The getter returns 77 and also refreshes the
    // member, so the field is checked only after the call.
    EXPECT_EQ(player->pCoins(), 77);
    EXPECT_EQ(player->coins, 77);
    prefs->DeleteKey("level");
    EXPECT_EQ(player->pLevel(), 1);

    player->pStats_matchs_wins(3);
    player->pStats_matchs_ties(2);
    player->pStats_matchs_loses(4);
    // 3 wins + 2 ties + 4 losses: the setters keep the total up to date without a separate call.
    EXPECT_EQ(player->stats_total_matches, 9);
}

// In these rows a level costs 100 and is paid at most once per call: 95 + 250 = 345 gives level 2
// with 245 left, although 245 would pay for more. Reaching 100 exactly is enough. At level 13
// nothing is subtracted, so 40 + 500 stays 540.
TEST_F(PlayerManagerProfileTest, ExperienceGainsOneLevelPerCallAndSavesTheFourFields) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t exp;
        int32_t amount;
        bool levelUp;
        int32_t levelAfter;
        int32_t expAfter;
        int effects;
    } cases[] = {
        {"crosses the threshold", 1, 95, 30, true, 2, 25, 1},
        {"far beyond: still one level", 1, 95, 250, true, 2, 245, 1},
        {"below the threshold", 3, 10, 20, false, 3, 30, 1},
        {"exactly the threshold", 5, 0, 100, true, 6, 0, 1},
        {"at the cap: experience only", 13, 40, 500, false, 13, 540, 0},
    };
    for (const Case& c : cases) {
        int effects = 0;
        int refreshes = 0;
        // Both hooks refer to counters that live for one row only, so they are bound again before
        // each call.
        PlayerManager::hooks.playExperienceEffect = [&](engine::Vector3) { ++effects; };
        PlayerManager::hooks.updateExp = [&] { ++refreshes; };
        player->pLevel(c.level);
        player->exp = c.exp;
        // Cleared after pLevel, so whatever is found in the pool below was queued by
        // AddExperience.
        player->poolSaveData = PoolSaveData(0);
        player->doAutoSavePool = false;

        EXPECT_EQ(player->AddExperience(c.amount, engine::Vector3{}, false), c.levelUp) << c.what;
        EXPECT_EQ(player->pLevel(), c.levelAfter) << c.what;
        EXPECT_EQ(player->exp, c.expAfter) << c.what;
        // The effect does not depend on levelling up: it also plays below the threshold and is
        // left out only at the cap, while the refresh runs in every row.
        EXPECT_EQ(effects, c.effects) << c.what;
        EXPECT_EQ(refreshes, 1) << c.what;
        // The level is queued even when it did not change, so the four keys are the same for every
        // row.
        EXPECT_EQ(PoolKeys(), (std::vector<std::string>{"coins", "gems", "exp", "level"})) << c.what;
        EXPECT_EQ(PoolValue("level"), std::to_string(c.levelAfter)) << c.what;
        EXPECT_TRUE(player->doAutoSavePool) << c.what;
    }
}

TEST_F(PlayerManagerProfileTest, CardUpgradeRaisesTheCardAndGrantsItsExperience) {
    data.economyStat.upgradeCards.clear();
    for (int32_t level = 1; level <= 13; ++level) {
        GameInfoManager::EconomyUpgradeCard row;
        row.level = level;
        // Each level grants a different amount, so using the wrong row shows: level 1 gives 41 and
        // ends at 11, level 2 would end at 12.
        row.exp = 40 + level;
        data.economyStat.upgradeCards.push_back(row);
    }
    for (int32_t id = 0; id <= 22; ++id) {
        GameInfoManager::CardStats card;
        card.idCard = id;
        card.cardRarity = Structs::CardRarity::Common;
        data.listCards.push_back(card);
    }
    data.economyStat.levelCommon = 1;
    player->pLevel(1);
    player->exp = 70;
    CardPlayer card = player->cardsManager.GetCardPlayer(5);
    // Changes only the local copy. UpgradeCard works from the card it is given, so 6 - 4 leaves 2
    // cards, and the result is written back to the manager, as the second lookup shows.
    card.amountCards = 6;
    EXPECT_TRUE(player->UpgradeCard(card, 4));  // 70 + 41 crosses 100
    EXPECT_EQ(player->exp, 11);
    CardPlayer upgraded = player->cardsManager.GetCardPlayer(5);
    EXPECT_EQ(upgraded.level, 2);
    EXPECT_EQ(upgraded.amountCards, 2);
    ASSERT_EQ(player->poolSaveData->listSaveCards.size(), 1u);
    EXPECT_EQ(player->poolSaveData->listSaveCards[0].level, 2);
}

TEST_F(PlayerManagerProfileTest, StadiumMovesNeedTwoWinsAndAFiftyCupMargin) {
    auto* seasons = engine::GameObject::Create("Seasons")->AddComponent<SeasonsManager>();
    seasons->seasons = {Season{0, "D0", 1000, 0}, Season{1, "D1", 1500, 0}, Season{2, "D2", 2000, 0}};
    // Makes the division thresholds above reachable through the game manager; it has to be in
    // place before the first CheckUpgradeStadium.
    GameManager::Instance()->seasonsManager = seasons;

    // A division of -1 means none. Going up needs the threshold itself, going down needs more than
    // 50 cups below it: division 1 starts at 1500, so 1449 falls back to 0. The gap keeps a player
    // near a threshold from switching after every match. The two-win condition holds for stadiums
    // below the last one; the rows for stadium 4 move with 0 wins.
    struct Case {
        const char* what;
        int32_t stadium;
        int32_t cups;
        int32_t wins;
        int32_t division;
        bool changed;
        int32_t stadiumAfter;
        int32_t divisionAfter;
    } cases[] = {
        {"one win does not promote", 0, 150, 1, -1, false, 0, -1},
        {"two wins promote", 0, 150, 2, -1, true, 1, -1},
        {"one step per call", 0, 5000, 2, -1, true, 1, -1},
        {"stadium 1 is never left downwards", 1, 0, 5, -1, false, 1, -1},
        {"51 below demotes", 2, 249, 2, -1, true, 1, -1},
        {"50 below stays", 2, 250, 2, -1, false, 2, -1},
        {"demotion needs two wins", 2, 0, 1, -1, false, 2, -1},
        {"last stadium demotes without wins", 4, 949, 0, -1, true, 3, -1},
        {"last stadium enters division 0", 4, 1000, 0, -1, true, 4, 0},
        {"below the first division stays out", 4, 999, 0, -1, false, 4, -1},
        {"division falls 51 below", 4, 1449, 0, 1, true, 4, 0},
        {"division rises at the threshold", 4, 1500, 0, 0, true, 4, 1},
        {"last division stays", 4, 9000, 0, 2, false, 4, 2},
    };
    for (const Case& c : cases) {
        player->pStadium(c.stadium);
        player->pCups(c.cups);
        player->stats_matchs_wins = c.wins;
        player->pDivision(c.division);
        player->poolSaveData = PoolSaveData(0);

        EXPECT_EQ(player->CheckUpgradeStadium(), c.changed) << c.what;
        EXPECT_EQ(player->pStadium(), c.stadiumAfter) << c.what;
        EXPECT_EQ(player->pDivision(), c.divisionAfter) << c.what;
        // Built from the row itself: only the property that moved may be queued, and a row without
        // a change expects an empty pool.
        std::vector<std::string> expected;
        if (c.stadiumAfter != c.stadium) expected.push_back("stadium");
        if (c.divisionAfter != c.division) expected.push_back("current_division");
        EXPECT_EQ(PoolKeys(), expected) << c.what;
    }
}

TEST_F(PlayerManagerProfileTest, PoolKeepsOneEntryPerFieldWithTheLatestValue) {
    player->pCoins(100);
    player->SaveUser(true, {F::coins, F::gems});
    player->SaveUser(true, {F::coins});  // same balance
    player->pCoins(130);
    player->SaveUser(false, {F::coins});
    // Coins were queued three times but keep their first place, ahead of gems; only the value is
    // replaced.
    EXPECT_EQ(PoolKeys(), (std::vector<std::string>{"coins", "gems"}));
    EXPECT_EQ(PoolValue("coins"), "130");
    EXPECT_FALSE(player->doAutoSavePool);  // a request with autoSave false stops the tick

    // Texts go as they are, the key-and-value form switches sending on, cards replace their own entry.
    player->nickname = "Zoë 7";
    player->SaveUser(false, {F::nickname});
    EXPECT_EQ(PoolValue("nickname"), "Zoë 7");
    player->AddPoolCard(CardPlayer(5, 2), false);
    EXPECT_FALSE(player->doAutoSavePool);
    player->AddPoolCard(CardPlayer(4, 1), true);
    // Passing false here leaves sending on, unlike SaveUser with false, which switches it off.
    player->AddPoolCard(CardPlayer(5, 9), false);
    EXPECT_TRUE(player->doAutoSavePool);
    ASSERT_EQ(player->poolSaveData->listSaveCards.size(), 2u);
    // The second card 5 took over the entry at index 0, so the order is still 5, 4 and the amount
    // went from 2 to 9.
    EXPECT_EQ(player->poolSaveData->listSaveCards[0].idCard, 5);
    EXPECT_EQ(player->poolSaveData->listSaveCards[0].amountCards, 9);
}

TEST_F(PlayerManagerProfileTest, DeckOperationsChangeTheSlotAndQueueTheirKeys) {
    player->UpdateCardDeck(1, 3, 20);
    EXPECT_EQ(player->listCardsSlots[1].listCards[3], 20);
    EXPECT_EQ(PoolValue("deck1_slot3"), "20");
    EXPECT_TRUE(player->doAutoSavePool);
    EXPECT_TRUE(player->CardHasInDeck(20, 1));
    EXPECT_FALSE(player->CardHasInDeck(9, 1));

    player->poolSaveData = PoolSaveData(0);
    // One call can queue several keys: a kit gives two and a crest three, in the order listed
    // below.
    player->UpdateKitDeck(2, 5, 11);
    player->UpdateCrestDeck(0, 1, 2, 3);
    player->UpdateAlignmentDeck(0, 2);
    player->UpdateEmojiDeck(0, 7, 12);
    EXPECT_EQ(PoolKeys(), (std::vector<std::string>{"deck2_idkits", "deck2_idkitcolor", "deck0_idcolor",
                                                    "deck0_idpattern", "deck0_iddetail", "deck0_idalignment",
                                                    "deck0_emoji7"}));
    EXPECT_EQ(player->listCardsSlots[2].idKitColor, 11);
    EXPECT_TRUE(player->EmojiHasInDeck(12));  // deck 0 is the selected one
    int32_t kit = -1, color = -1;
    PlayerManager::hooks.setTeamPlayer = [&](int32_t k, int32_t c) { kit = k, color = c; };
    // Deck 2 holds kit 5 with colour 11 from above. SetTeamPlayer must follow the selected deck,
    // and the -1 start values show whether the hook ran at all.
    player->deckselected = 2;
    player->SetTeamPlayer();
    EXPECT_EQ(kit, 5);
    EXPECT_EQ(color, 11);

    // The same cosmetics again queue nothing; a kit with only its colour changed queues only the colour.
    player->poolSaveData = PoolSaveData(0);
    player->UpdateAlignmentDeck(0, 2);
    player->UpdateEmojiDeck(0, 7, 12);
    player->UpdateKitDeck(2, 5, 11);
    EXPECT_TRUE(PoolKeys().empty());
    player->UpdateKitDeck(2, 5, 4);
    EXPECT_EQ(PoolKeys(), (std::vector<std::string>{"deck2_idkitcolor"}));

    // A deck or position out of range changes and queues nothing.
    player->poolSaveData = PoolSaveData(0);
    // There are decks 0 to 2 and positions 0 to 7, so 3 and 8 are the first values past the end;
    // -1 covers the lower side.
    player->UpdateCardDeck(3, 0, 1);
    player->UpdateCardDeck(0, 8, 1);
    player->UpdateEmojiDeck(-1, 0, 1);
    EXPECT_TRUE(PoolKeys().empty());
}

TEST_F(PlayerManagerProfileTest, OwnedCardsCountUseAndGoalsOnlyInRankedMatches) {
    for (int32_t id = 0; id <= 22; ++id) {
        GameInfoManager::CardStats card;
        card.idCard = id;
        card.cardType = Structs::CardType::Character;
        // The character number equals the card number, so character 5 below and card 5 are the
        // same card.
        card.idType = id;
        data.listCards.push_back(card);
    }
    player->AddCards(9, 3);  // not owned before
    CardPlayer added = player->cardsManager.GetCardPlayer(9);
    EXPECT_EQ(added.amountCards, 3);
    EXPECT_EQ(added.shopAmount, 3);
    EXPECT_TRUE(player->cardsManager.HasCard(9));

    auto* director = engine::GameObject::Create("Match")->AddComponent<GameDirector>();
    struct Case {
        Structs::MatchOpponentType type;
        int32_t counted;
    } cases[] = {{Structs::MatchOpponentType::Normal, 1},
                 {Structs::MatchOpponentType::ForceIA, 1},
                 {Structs::MatchOpponentType::ForceFriend, 0},
                 {Structs::MatchOpponentType::Tutorial, 0},
                 {Structs::MatchOpponentType::Practice, 0}};
    for (const Case& c : cases) {
        director->matchOpponentType = c.type;
        // Taken before the two calls, so each row checks only its own difference; the counters
        // keep growing over the rows.
        const CardPlayer before = player->cardsManager.GetCardPlayer(5);
        player->AddUsedToCharacter(5);
        player->AddGoalToCharacter(5);
        const CardPlayer after = player->cardsManager.GetCardPlayer(5);
        EXPECT_EQ(after.amountUsed - before.amountUsed, c.counted) << static_cast<int>(c.type);
        EXPECT_EQ(after.amountGoals - before.amountGoals, c.counted) << static_cast<int>(c.type);
    }
}

TEST_F(PlayerManagerProfileTest, ChestGoesToTheFirstEmptySlot) {
    player->pStadium(3);
    // With slots 0 and 2 taken, the first chest goes to slot 1, the second to slot 3, and the
    // third finds no room and returns -1 without queuing anything.
    player->chest_slot0_state = 1;
    player->chest_slot2_state = 2;
    EXPECT_EQ(player->AddChest(Structs::ChestType::Gold), 1);
    EXPECT_EQ(player->chest_slot1_state, 1);
    EXPECT_EQ(player->chest_slot1_type, static_cast<int32_t>(Structs::ChestType::Gold));
    // The chest remembers the stadium the player was in when it was added, here 3.
    EXPECT_EQ(player->chest_slot1_arena, 3);
    EXPECT_EQ(player->chest_slot1_ad, 1);
    EXPECT_EQ(player->show_chest_slot, 1);
    EXPECT_EQ(PoolKeys(),
              (std::vector<std::string>{"chest_slot1_state", "chest_slot1_type", "chest_slot1_arena",
                                        "chest_slot1_ad", "show_chest_slot"}));
    EXPECT_EQ(player->AddChest(Structs::ChestType::Silver), 3);

    player->poolSaveData = PoolSaveData(0);
    EXPECT_EQ(player->AddChest(Structs::ChestType::Silver), -1);
    EXPECT_TRUE(PoolKeys().empty());

    EXPECT_EQ(player->GetIDSlot(2), 2);
    // A result of 0 can mean slot 0 or no match; HasChestSlotState tells the two apart.
    EXPECT_EQ(player->GetIDSlot(0), 0);  // no slot is empty now: 0 as well
    EXPECT_TRUE(player->HasChestSlotState(2));
    EXPECT_FALSE(player->HasChestSlotState(3));

    // A slot still opening counts only while its end time has not passed.
    const auto now = PlayerManager::ServerNow();
    player->chestSlot2Time = now - std::chrono::minutes(1);
    EXPECT_FALSE(player->HasChestSlotOpening());
    player->chestSlot2Time = now + std::chrono::minutes(10);
    EXPECT_TRUE(player->HasChestSlotOpening());
}
