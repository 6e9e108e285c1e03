// The chest table (what every chest type gives at every arena) and the roll of one chest. A roll is written
// into the profile at once, before anything is shown: coins and gems go to the balances and are saved,
// card stacks go to the collection and wait in the pooled save. The opening show reveals the returned list
// card by card and may change one card of it for another of the same rarity (SwapCard).
//
// The table is kept on the device under "CHEST_INFO_DATA", enciphered with the payload cipher exactly as it
// was received or shipped, and comes from there, from the web service ("chestsInfo.php") or from the shipped
// resource "Chests", by data version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "platform/Json.h"
#include "platform/Result.h"
#include "rewards/RewardChest.h"

class ChestsManager : public engine::Component {
  public:
    static constexpr const char* kCacheKey = "CHEST_INFO_DATA";
    static constexpr const char* kShippedResource = "Chests";
    static constexpr const char* kService = "chestsInfo.php";
    static constexpr const char* kDisconnectCode = "chestsInfo:1";
    // The number of chest types; the table has one row for each, in ChestType order.
    static constexpr int32_t kChestTypes = 9;
    // Draws of the change card before the last one stands, taken or not.
    static constexpr int32_t kSwapDraws = 500;

    // An inclusive range of coins or gems.
    struct Item {
        bool hasReward = false;
        int32_t min = 0;
        int32_t max = 0;
    };

    // The cards of one rarity in a chest.
    struct CardAmount {
        int32_t amount = 0;   // 0 or less gives none
        int32_t slotMin = 0;  // fewest stacks
        int32_t slotMax = 0;  // most stacks, inclusive
        float probExtra = 0;  // chance of one extra card of the rarity
    };

    struct CardsItem {
        CardAmount commons;
        CardAmount rares;
        CardAmount epics;
        CardAmount legendary;
    };

    // What a chest gives at one arena.
    struct ChestData {
        int32_t price_shop = 0;
        Item gold;
        Item gems;
        CardsItem cards;
    };

    // One row of the table. Entry i of arenas is used for a chest won at stadium i (season division i for
    // the Season chest).
    struct Chest {
        int32_t idChest = 0;
        std::string chestName;
        int32_t hours = 0;
        std::vector<ChestData> arenas;

        [[nodiscard]] Chest Clone() const { return *this; }
    };

    // ---- the table ----
    std::vector<Chest> chests;
    // True once a table is loaded; false from Start until then, and during every load from the service.
    bool IsChestsLoaded = false;
    // Requests of the current load from the service.
    int32_t numTrys = 0;

    // ---- the last roll (kept until the next one begins; the change card needs it) ----
    RewardList currentRewards = std::make_shared<std::vector<RewardChest>>();
    std::vector<int32_t> commonItemsReward, rareItemsReward, epicItemsReward, legendaryItemsReward;
    std::vector<int32_t> commonItemsNotOwned, rareItemsNotOwned, epicItemsNotOwned, legendaryItemsNotOwned;
    std::vector<int32_t> commonCardsMask, rareCardsMask, epicCardsMask, legendaryCardsMask;
    bool newCommonCard = false, newRareCard = false, newEpicCard = false, newLegendaryCard = false;

    // The manager in use: the game manager's chestsManager, else the last one started (tools and tests
    // without a game manager).
    [[nodiscard]] static ChestsManager* Instance();

    void Start() override;
    void OnDestroy() override;

    // From the web service when the version service says the shipped tables are not of its data version,
    // else from the shipped resource; the copy on the device is written once the table is in place. Each
    // call is a new load: the eighth unusable answer in a row ends in the disconnection "chestsInfo:1".
    // Call it once the manager has started (Start clears IsChestsLoaded).
    void LoadChestInfo();
    // Loads the table from the device's copy; a copy that does not decipher or parse is dropped (logged)
    // and the table is loaded afresh with LoadChestInfo.
    void LoadChestInfoFromFile();

    // Reads a deciphered table over the manager. Fails, changing nothing, on text that is no JSON object or
    // lacks a row with at least one arena for each chest type.
    [[nodiscard]] platform::Status LoadChestTable(std::string_view json);

    // Rolls one chest of that type won at that arena (division for the Season chest), applies it to the
    // profile and keeps the list as currentRewards. Order: coins, gems, the stacks of each rarity from
    // Common to Legendary, then the extra cards in the same order. An unknown type gives nothing; an arena
    // beyond the row's entries uses its last entry.
    RewardList GenerateChestReward(Structs::ChestType type, int32_t arenaIndex);
    // The change card: takes the reward's cards back and gives as many of another card of its rarity
    // drawn among the last roll's candidates, writing the new card into the reward. The reward must be a
    // card of the last roll; anything else is refused and logged, changing nothing.
    void SwapCard(RewardChest& reward);
    // Gives (or, negative, takes back) cards of one kind; a card the player did not own raises OnGetNewCard.
    void UpdateCard(int32_t idCard, int32_t amount);

  private:
    // The candidate state of one rarity in the last roll.
    struct RarityRoll {
        std::vector<int32_t>& candidates;
        std::vector<int32_t>& notOwned;
        std::vector<int32_t>& mask;
        bool& newCard;
        float newCardChance;
    };
    [[nodiscard]] RarityRoll Roll(Structs::CardRarity rarity);
    [[nodiscard]] const CardAmount& AmountOf(const CardsItem& cards, Structs::CardRarity rarity) const;

    void GenerateGoldRewards(const Item& gold, std::vector<RewardChest>& rewards);
    void GenerateGemsRewards(const Item& gems, std::vector<RewardChest>& rewards);
    void GenerateItemsReward(int32_t arenaIndex);
    void GenerateRewards(const CardAmount& amount, Structs::CardRarity rarity,
                         std::vector<RewardChest>& rewards);
    void CheckExtraRewards(const CardAmount& amount, Structs::CardRarity rarity,
                           std::vector<RewardChest>& rewards);
    void AddCards(RarityRoll roll, Structs::CardRarity rarity, int32_t size,
                  std::vector<RewardChest>& rewards);
    // The running total of each candidate's weight (-1 for a taken one); total is the last running total.
    [[nodiscard]] std::vector<float> CalculateWeights(const RarityRoll& roll, Structs::CardRarity rarity,
                                                      float& total);
    void UpdateAppearTimes(const std::vector<RewardChest>& rewards);
    void NewCardAnalytics(int32_t idCard);

    void LoadFromServiceOrShipped();
    void RequestChestInfo();
    void OnChestInfoAnswer(const std::string& text);
    // Deciphers and reads a stored form of the table; with writeCache it becomes the device's copy.
    [[nodiscard]] platform::Status LoadStored(const std::string& cipherText, bool writeCache);
};

KV_JSON_FIELDS(ChestsManager::Item, hasReward, min, max)
KV_JSON_FIELDS(ChestsManager::CardAmount, amount, slotMin, slotMax, probExtra)
KV_JSON_FIELDS(ChestsManager::CardsItem, commons, rares, epics, legendary)
KV_JSON_FIELDS(ChestsManager::ChestData, price_shop, gold, gems, cards)
KV_JSON_FIELDS(ChestsManager::Chest, idChest, chestName, hours, arenas)
