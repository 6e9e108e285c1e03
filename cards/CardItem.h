// The card as the menus show it (deck slots and collection, the card panel's header, shop items, stadium
// reward lists, the profile's deck, matchmaking tips, the chest card-change popup, the club's card
// requests): the card for one context (CardUIType) with its level, cost and the bar of cards gathered
// toward the next level, greyed where it cannot be used there, and the taps that select it, open its
// information, place it into the deck or ask the club for it.
#pragma once

#include <chrono>
#include <cstdint>

#include "cards/CardBase.h"
#include "engine/ui/UIEventListener.h"

class ProgressCard;

class CardItem;

// The list a menu card belongs to (the deck screen's container, the club's request list): it keeps the one
// selected card of the list and does what the card's taps ask of the screen. The screens derive from it.
class CardItemContainer : public engine::Component {
  public:
    using TimeSpan = std::chrono::milliseconds;

    engine::Ref<CardItem> cardSelected;
    // The deck screen places a chosen card into a deck slot.
    bool isChangeMode = false;

    // The deck screen: leaves the change mode, rechecks which cards are in the deck.
    virtual void DeactiveChangeCard() { isChangeMode = false; }
    virtual void CheckCardsInDeck() {}
    // The deck screen: the card panel of this card; the change mode for this card.
    virtual void ShowInfoCard(CardItem& /*card*/) {}
    virtual void ActiveChangeCard(CardItem& /*card*/) {}
    // The club's request list: asks the club for the card; offers to skip the request wait for gems.
    virtual void AddPetitionCard(int32_t /*idCard*/) {}
    virtual void ShowCancelWait(int32_t /*gems*/, TimeSpan /*timeLeft*/, Structs::CardRarity /*rarity*/) {}
};

class CardItem : public CardBase, public engine::UIEventHandler {
  public:
    // Selection frame heights.
    static constexpr int kSelectedHeightCollection = 450;
    static constexpr int kSelectedHeight = 362;
    // Cards of a stadium that needs more cups show only their rarity.
    static constexpr int32_t kRarityOnlyCups = 10000;

    static constexpr const char* kTemplatePath = "UI/CardItem";
    // The sprites of the menu cards live in the atlas "Cards" (data/ui/Cards.atlas.json).
    static constexpr const char* kAtlasName = "Cards";

    // A menu card from its template under parent (the template is registered on first use).
    static CardItem* Create(engine::GameObject* parent);
    static void BuildTemplate(engine::GameObject& root);

    int32_t idSlot = 0;  // deck slot 0..7
    engine::Ref<UISpriteMOD> backCard;
    engine::Ref<UISpriteMOD> backSelected;
    engine::Ref<UISpriteMOD> backLevel;
    engine::Ref<UILabelMOD> labLevel;
    engine::Ref<ProgressCard> progressCard;
    engine::Ref<UISpriteMOD> buttonInfo;
    engine::Ref<engine::GameObject> buttonUse;
    engine::Ref<UILabelMOD> labInfo;
    // The list the card belongs to; none outside lists.
    engine::Ref<CardItemContainer> container;
    int32_t level = 0;
    int32_t amountCards = 0;
    int32_t needCards = 0;
    bool isDisabled = false;

    void Setup(const CardPlayer& record, Structs::CardUIType type) override;
    // The player's entry of the card (a fresh unowned one at level 1 when not owned).
    void Setup(int32_t id, Structs::CardUIType type);
    void Setup(int32_t id, int32_t slot, Structs::CardUIType type);

    void OnClick() override;
    void OnButtonInfo();
    void OnButtonUse();
    void SelectCard();
    void UnSelectCard();
    // Redraws the widget in its context when the changed card is its card.
    void ChangeCardPlayer(CardPlayer* changed);
    void ChangeLanguage();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] bool ShowsExtras() const;
    // The card's rarity is waiting for its next club request; the wait left when it is.
    [[nodiscard]] bool PetitionWaiting(std::chrono::milliseconds* left = nullptr) const;
    void ApplyExtrasVisibility(bool visible);
    [[nodiscard]] bool AtLastLevel() const;
};

// A menu card of the club's card-request list; it has nothing of its own.
class CardPetitionItem : public CardItem {};
