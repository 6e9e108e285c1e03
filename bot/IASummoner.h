// The bot's card player: at the start of each bot turn the controller asks it for one card at a time.
// An attempt may decline at random, picks a hand card by one of eight fixed orders and the card's
// conditions, puts a character onto a fitting cap or casts a spell on fitting targets through the drop
// zone's bot entry, pays the elixir and rotates the bot's deck.
#pragma once

#include <array>
#include <cstdint>

#include "core/CardDeck.h"
#include "core/GameInfoManager.h"
#include "engine/Object.h"

class CapController;
class FloorCardsContainer;
class IABehaviour;
class PlayerController;

class IASummoner {
  public:
    enum class CapType : int32_t { NearToBall = 0, NearToGoal = 1 };

    // The eight orders of the four hand positions; one is drawn per selection.
    static constexpr std::array<std::array<int32_t, 4>, 8> kSlotOrders = {{
        {0, 1, 2, 3},
        {0, 2, 3, 1},
        {1, 2, 3, 0},
        {1, 3, 0, 2},
        {2, 3, 0, 1},
        {2, 0, 1, 3},
        {3, 1, 0, 2},
        {3, 0, 1, 2},
    }};
    // The point in front of the bot's own goal a Big character goes nearest to.
    static constexpr float kGoalPointY = 13.5f;

    IABehaviour* iaBehaviour = nullptr;
    engine::Ref<PlayerController> playerIA;
    engine::Ref<PlayerController> playerMe;
    engine::Ref<FloorCardsContainer> cardsContainer;
    // The hand position chosen on an earlier attempt, -1 when none.
    int32_t cardIndex = -1;

    void Setup();
    // One attempt to play a card; true when a card was played.
    bool SummonCard();
    // A hand position whose card meets its conditions, by a drawn order; -1 when none.
    int32_t SelectCard();
    [[nodiscard]] bool CheckCardConditions(int32_t index) const;
    // The deck entry at a position; past the end a fresh entry (card 2, level 1).
    [[nodiscard]] CardDeck GetCard(int32_t index) const;
    // The cap a character goes onto, or null when every cap carries one.
    CapController* SelectIACap(CapType captype);
    void CastSpell(const GameInfoManager::CardStats& selectedCard);
    // The played card goes last, the next card takes its hand position and the queue moves up.
    void UpdateDeck(int32_t index);
    [[nodiscard]] static bool IsChicken(const CapController* cap);

    int32_t setups = 0;
};
