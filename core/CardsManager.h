// The player's card collection, kept inside the profile: owned cards and their levels, what an upgrade
// needs and costs, card stats at a level (computed on copies of the game-data rows), and the random and
// most-used picks of rewards and offers. Game data comes from GameInfoManager::Instance().
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/CardPlayer.h"
#include "core/GameInfoManager.h"
#include "platform/Json.h"

class CardsManager {
  public:
    std::vector<CardPlayer> listCards;  // in the order the cards were added

    // ---- lookups (none adds to the collection) ----
    // The last entry of that card (every such entry is marked owned), or an unowned placeholder.
    [[nodiscard]] CardPlayer GetCardPlayer(int32_t idCard);
    [[nodiscard]] CardPlayer GetCardPlayerFromCharacter(int32_t idCharacter);
    [[nodiscard]] bool HasCard(int32_t idCard) const;
    [[nodiscard]] std::vector<CardPlayer> GetCardsByRarity(Structs::CardRarity rarity) const;
    // Whether a stadium open at these cups lists the card.
    [[nodiscard]] bool HasCardFromStadiums(int32_t idCard, int32_t cups) const;
    // Card ids; 4 when no card above 0 scored or was played.
    [[nodiscard]] int32_t GetCardWithMoreGoals() const;
    [[nodiscard]] int32_t GetCardMoreUsed() const;
    [[nodiscard]] static float GetRadiusSummon(int32_t /*idCharacter*/) { return 2.0f; }

    // ---- level rules ----
    [[nodiscard]] int32_t GetCardsNeedToUpdate(int32_t level, Structs::CardRarity rarity) const;
    [[nodiscard]] int32_t GetAccumulatedCards(int32_t idCard, int32_t level,
                                              Structs::CardRarity rarity) const;
    [[nodiscard]] int32_t GetCostNeedToUpdate(int32_t idCard, int32_t level) const;
    [[nodiscard]] int32_t GetCardExperienceByLevel(int32_t idCard, int32_t level) const;
    [[nodiscard]] int32_t GetLevelCardWithMirror(int32_t idCard);

    // ---- changes ----
    // Copies the card's values into every entry of its id (marking them owned), or appends it; then
    // raises OnChangeCardPlayer when asked.
    void UpdateCard(const CardPlayer& cardPlayer, bool sendEvent);
    // Stores the web service's row id in every entry of that card.
    void UpdateIDCard(int32_t id, int32_t idCard);

    // ---- stats by level, on the caller's copies ----
    // Levels characterStats (a Clone of the row) to `level` and returns the ability step in force, if any.
    std::optional<GameInfoManager::CharacterProgression> CalculateCharacterProgress(
        int32_t idCharacter, int32_t level, GameInfoManager::CardCharacterStats& characterStats) const;
    // The same, handing the ability step to the character's ability controller when one is given.
    template <class AbilityControllerT>
    void CalculateCharacterProgress(int32_t idCharacter, int32_t level, AbilityControllerT* abilityController,
                                    GameInfoManager::CardCharacterStats& characterStats) const {
        auto step = CalculateCharacterProgress(idCharacter, level, characterStats);
        if (abilityController && step) abilityController->AddAbility(*step);
    }
    void CalculateSpellProgress(int32_t idSpell, int32_t level,
                                GameInfoManager::CardSpellStats& cardSpell) const;

    // ---- random picks (card ids; 1 when there is no candidate) ----
    [[nodiscard]] int32_t GetRandomCard() const;
    [[nodiscard]] int32_t GetRandomCard(Structs::CardRarity rarity) const;
    [[nodiscard]] int32_t GetRandomCardByStadium(int32_t idStadium) const;
    [[nodiscard]] int32_t GetRandomCardByMostUsed() const;

    // The rarity of a card of the game data; Common for a card the data does not hold.
    [[nodiscard]] static Structs::CardRarity RarityOf(int32_t idCard);

    static constexpr int32_t kNoCandidateCard = 1;
    static constexpr int32_t kDefaultMostCard = 4;

  private:
    [[nodiscard]] static const GameInfoManager* Data() { return GameInfoManager::Instance(); }
    [[nodiscard]] static bool AboveUpgradeCap(int32_t level, Structs::CardRarity rarity);
    [[nodiscard]] static int32_t PickUniform(const std::vector<int32_t>& candidates);
};

KV_JSON_FIELDS(CardsManager, listCards)
