// A tiny game for the chest tests: a card table with known rarities and stadiums, an economy with flat
// card counts per level, five stadiums, the game manager with a version manager and the player's profile,
// and the chest manager, all started.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CardPlayer.h"
#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/window/EngineModules.h"
#include "platform/Preferences.h"
#include "rewards/ChestsManager.h"
#include "tests/support/GameCoreFixture.h"

namespace rewards_test {

using Rarity = Structs::CardRarity;

struct CardRow {
    int32_t id;
    Rarity rarity;
    int32_t stadium;
    Structs::CardType type = Structs::CardType::Character;
};

// Card 0 is the generic row no chest gives. Commons 1-5 and 12-20, Rares 6-8, Epics 9-10 and the
// Legendary 11 drop from stadium 0; 21-24 (one of each rarity) only from the last stadium, 4.
inline std::vector<CardRow> DefaultCards() {
    std::vector<CardRow> rows = {{0, Rarity::Common, 0}, {1, Rarity::Common, 0}, {2, Rarity::Common, 0},
                                 {3, Rarity::Common, 0}, {4, Rarity::Common, 0}, {5, Rarity::Common, 0},
                                 {6, Rarity::Rare, 0},   {7, Rarity::Rare, 0},   {8, Rarity::Rare, 0},
                                 {9, Rarity::Epic, 0},   {10, Rarity::Epic, 0},  {11, Rarity::Legendary, 0}};
    for (int32_t id = 12; id <= 20; ++id) rows.push_back({id, Rarity::Common, 0});
    rows.push_back({21, Rarity::Common, 4});
    rows.push_back({22, Rarity::Rare, 4});
    rows.push_back({23, Rarity::Epic, 4});
    rows.push_back({24, Rarity::Legendary, 4});
    return rows;
}

inline void FillGameData(GameInfoManager& data, const std::vector<CardRow>& cards) {
    data.listCards.clear();
    for (const CardRow& row : cards) {
        GameInfoManager::CardStats card;
        card.idCard = row.id;
        card.cardName = "Card" + std::to_string(row.id);
        card.cardRarity = row.rarity;
        card.idStadiums = row.stadium;
        card.cardType = row.type;
        card.idType = row.id;
        card.costElixir = 3;
        data.listCards.push_back(card);
    }
    GameInfoManager::EconomyStat& e = data.economyStat;
    e.levelRare = 3;
    e.levelEpic = 6;
    e.levelLegendary = 9;
    e.maxLevelCards = 13;
    e.upgradeCards.clear();
    for (int32_t level = 1; level <= 13; ++level) e.upgradeCards.push_back({level, 10 * level, 10, level});
    e.newCommonCardPerc = e.newRareCardPerc = e.newEpicCardPerc = e.newLegendaryCardPerc = 0.0f;
    e.appearTimeFactor = 1.0f;
    e.maxCardsPerc = 1.0f;
    data.listStadiums.clear();
    for (int32_t cups : {0, 100, 300, 600, 1000}) {
        GameInfoManager::StadiumStat stadium;
        stadium.idStadium = static_cast<int32_t>(data.listStadiums.size());
        stadium.cups = cups;
        data.listStadiums.push_back(stadium);
    }
}

// A chest row whose every arena gives the same contents.
inline ChestsManager::Chest MakeChest(const ChestsManager::ChestData& contents, int32_t arenas = 5) {
    ChestsManager::Chest chest;
    chest.arenas.assign(static_cast<size_t>(arenas), contents);
    return chest;
}

inline ChestsManager::CardAmount Cards(int32_t amount, int32_t slotMin, int32_t slotMax,
                                       float probExtra = 0) {
    return {amount, slotMin, slotMax, probExtra};
}

// A folder in memory when the machine has one: the profile writes its pending changes durably after every
// card a chest gives, which costs a disk sync each time.
class MemoryFolder {
  public:
    MemoryFolder() {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "kickvale-rewards-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~MemoryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class RewardsTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        prefs = std::make_unique<platform::Preferences>(memory.path() + "/prefs.db");
        platform::Preferences::SetCurrent(prefs.get());
        FillGameData(data, DefaultCards());
        GameInfoManager::SetInstance(&data);
        auto* object = engine::GameObject::Create("GameManager");
        gameManager = object->AddComponent<GameManager>();
        version = object->AddComponent<GameVersionManager>();
        player = object->AddComponent<PlayerManager>();
        chests = object->AddComponent<ChestsManager>();
        Frame();
        CorvathUtils::SetRandomSeed(1234);
        // Texts read as their keys, whatever the shipped text tables hold.
        CorvathUtils::SetTextLookup([](std::string_view key) { return std::string(key); });
    }

    // The engine's modules, the shipped atlases and fonts, and a UI root of width x height virtual pixels
    // (the engine's screen size) with its panel.
    void MakeMenuUi(int width = 1280, int height = 720) {
        engine::InstallEngineModules(*engine);
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        uiRoot = engine::GameObject::Create("UI Root");
        auto* root = uiRoot->AddComponent<engine::UIRoot>();
        root->manualWidth = width;
        root->manualHeight = height;
        uiRoot->AddComponent<engine::UIPanel>();
    }

    // Every chest type with the same contents.
    void SetAllChests(const ChestsManager::ChestData& contents) {
        chests->chests.assign(ChestsManager::kChestTypes, MakeChest(contents));
    }
    void Own(std::initializer_list<int32_t> ids, int32_t amount = 1) {
        for (int32_t id : ids) player->cardsManager.UpdateCard(CardPlayer(id, amount), false);
    }
    [[nodiscard]] int32_t Count(int32_t id) { return player->cardsManager.GetCardPlayer(id).amountCards; }
    [[nodiscard]] std::vector<int32_t> CardIds(const std::vector<RewardChest>& rewards) const {
        std::vector<int32_t> ids;
        for (const RewardChest& r : rewards)
            if (r.rewardType == Structs::RewardType::Card) ids.push_back(r.idCard);
        return ids;
    }
    [[nodiscard]] std::vector<int32_t> Sizes(const std::vector<RewardChest>& rewards) const {
        std::vector<int32_t> sizes;
        for (const RewardChest& r : rewards)
            if (r.rewardType == Structs::RewardType::Card) sizes.push_back(r.amountReward);
        return sizes;
    }

    // The value of a field waiting in the profile's save pool.
    [[nodiscard]] std::string PoolValue(const std::string& key) const {
        if (player && player->poolSaveData)
            for (const FieldValue& pair : player->poolSaveData->listFieldsValues)
                if (pair.key == key) return pair.value;
        return "<none>";
    }

    MemoryFolder memory;
    engine::GameObject* uiRoot = nullptr;
    GameInfoManager data;
    GameManager* gameManager = nullptr;
    GameVersionManager* version = nullptr;
    PlayerManager* player = nullptr;
    ChestsManager* chests = nullptr;
};

}  // namespace rewards_test
