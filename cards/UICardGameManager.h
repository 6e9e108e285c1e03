// The local player's card bar of the match: the draw pile with its draw rules, the four hand cards and
// the next card, the card selected, the drop zone and the elixir bar. It deals the hand when the match is
// prepared (and publishes the deck to the room), cycles a card after every play, raises and restores the
// slots' costs and locks slots for the abilities, keeps the elixir bar in step with the local side's
// elixir, and hands the bot its difficulty (bot matches) or prepares the aim assist (other matches).
//
// A deck with fewer than eight cards deals what it has: the pile holds the cards there are, hand places
// without a card stay empty and are never playable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/CardDeck.h"
#include "core/GameInfoManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class CapController;
class CardGame;
class FloorCardsContainer;
class PanelInfoText;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIWidget;
}

class UICardGameManager : public engine::Component {
  public:
    // The first card of a shuffle, and each card of the rest of the first hand and the first next card,
    // is picked again with this chance while it is card 1.
    static constexpr int32_t kRedrawnCard = 1;
    static constexpr float kRedrawChance = 0.66f;
    // No draw rule takes the chance of a card below this.
    static constexpr float kMinAcceptance = 0.1f;
    static constexpr int32_t kHandSize = 4;
    static constexpr int32_t kDeckSize = 8;
    // Local heights of the bar's container: shown, hidden (normal aspect ratio, other ratios), and of a
    // hidden hand card.
    static constexpr float kShownY = -750.0f;
    static constexpr float kHiddenY = -1200.0f;
    static constexpr float kHiddenYOtherRatio = -1400.0f;
    static constexpr engine::Vector3 kHiddenCardPos{0.0f, -550.0f, 0.0f};

    // One card-back picture per stadium; the bar shows the player's stadium's.
    std::vector<std::string> listBackCards;
    engine::Ref<UISpriteMOD> backCards;
    engine::Ref<CardGame> nextCard;
    std::vector<engine::Ref<CardGame>> listCards;
    std::vector<engine::Vector3> listCardsPos;
    // The hand card that is selected or being dragged; none when no card is.
    engine::Ref<CardGame> cardSelected;
    engine::Ref<UILabelMOD> labCurrentElixir;
    std::vector<engine::Ref<UISpriteMOD>> listElixirPart;
    engine::Ref<UISpriteMOD> iconElixir;
    engine::Ref<engine::GameObject> containerCards;
    engine::Ref<FloorCardsContainer> floorCardsContainer;
    // Where the cards' short notices are shown.
    engine::Ref<PanelInfoText> panelInfoText;
    // The last character card the local player played in this match; 0 for none.
    int32_t idLastCardUsed = 0;
    // The draw pile; its head is the card shown as next.
    std::vector<CardDeck> listDeck;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Deals the match hand (once per match, before the bar is shown): the pile from the selected deck
    // (shuffled from the second win on, else in deck order with the first next card from slot 6), the deck
    // published to the room, the bot's difficulty or the aim assist, the mission analytics, four cards in
    // hand and the next card, the elixir bar; the bar ends hidden.
    void Setup();
    // Cycles the selected card after it was played: it goes to the pile's tail, its slot takes the head,
    // and the next card is drawn under the draw rules.
    void UserCardSelected();
    void UpdateProgressElixir();
    void OnUsedCard(int32_t idCardUsed);
    void EndTurn();
    void ShowContainerCards();
    void HideContainerCards();
    // Every card's current place becomes its resting place.
    void SetPosInitCard();
    // Every slot costs one more (the argument is not used).
    void RaiseCosts(int32_t amount);
    void RestablishCosts();
    void BlockDeck(int32_t orderCard);
    void ReleaseDeck(int32_t orderCard);
    [[nodiscard]] int32_t GetLastDeckFree() const { return kHandSize - 1; }

    // A new list holding the entries of `list`, which is emptied, under the shuffle's rules.
    static std::vector<CardDeck> Shuffle(std::vector<CardDeck>& list);
    // The bot's goal probability and difficulty for the player's cups, level band and losing streak.
    struct BotTuning {
        float goalProb = 0.0f;
        float difficulty = 0.0f;
    };
    [[nodiscard]] static BotTuning BotDifficulty(const GameInfoManager& data,
                                                 const GameInfoManager::EconomyLevelCups& band, int32_t cups,
                                                 int32_t streakLose, bool forceIA);

    // Plays the first playable character card of the hand onto a cap of the local side, as a finger would
    // (for scripted play): the first cap with the generic character, else the first cap. False when no card
    // or no cap can be played now.
    bool PlayFirstPlayableCharacterCard();
    // Plays the first playable spell card of the hand at the first cap it acts on, trying the caps of the
    // side it helps or harms first (for scripted play). False when no spell card finds a target now.
    bool PlayFirstPlayableSpellCard();

    // The local side's elixir now (0 without a pitch).
    [[nodiscard]] static float LocalElixir();
    // The card's draw rules from the game data (the widgets' copies carry none).
    [[nodiscard]] static const std::vector<GameInfoManager::CardStats::Rule>* RulesOf(int32_t idCard);

  private:
    void SetupOpponentSide();
    void StageMissionAnalytics();
    // The draw rule of the next card: a = the product of its rules' factors over the hand and the field.
    [[nodiscard]] float NextCardAcceptance(int32_t idCard) const;
    [[nodiscard]] bool HandShows(int32_t idCard) const;
    [[nodiscard]] bool FieldHolds(int32_t idCard) const;
    [[nodiscard]] static int32_t LevelOf(int32_t idCard);
};
