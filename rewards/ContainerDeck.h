// The deck cards of the deck screen: the eight slots of the chosen deck, the collection of every other card
// sorted by stadium, cost or rarity, the change mode that places a collection card into a slot, the average
// cost and the count of cards found, and the card panel opened from a card.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CardItem;
class CardItemContainer;
class PanelDeck;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIBoxCollider;
class UIGrid;
class UIWidget;
}  // namespace engine

class ContainerDeck : public engine::Component {
  public:
    static constexpr int32_t kDeckCards = 8;

    std::vector<engine::Ref<CardItem>> listCardsDeck;
    engine::Ref<UILabelMOD> labCostAverageElixir;
    engine::Ref<UILabelMOD> labCardFounded;
    engine::Ref<engine::GameObject> collectionCardsContainer;
    engine::Ref<engine::GameObject> changeCardContainer;
    engine::Ref<CardItem> cardItemChange;
    bool isModeChange = false;
    // The collection grid; it orders its cards by object name.
    engine::Ref<engine::UIGrid> tableCards;
    Structs::SortCards sortSelected = Structs::SortCards::Arena;
    engine::Ref<UILabelMOD> labSort;
    engine::Ref<engine::UIWidget> backCardCollection;
    int32_t initHeighCollider = 0;
    int32_t heighRowFoundedCollider = 0;
    int32_t heighRowRestCollider = 0;
    std::vector<engine::Ref<CardItem>> listCardsCollection;
    engine::Ref<PanelDeck> panelDeck;
    // The list the slot and collection cards belong to: it keeps the selected card and passes the cards'
    // taps on to this container.
    engine::Ref<CardItemContainer> cardList;

    // The selected card of the collection or the deck; null when none is.
    [[nodiscard]] CardItem* cardItemSelected() const;

    // Builds the container with its slots, deck buttons, sort button, collection grid and change card under
    // content, the deck tab's content.
    static void BuildInto(engine::GameObject* content, PanelDeck* deck);

    void Setup();
    void CreateCards();
    void ChangeDeck(int32_t id);
    void CheckCardsInDeck();
    void RefreshOrderCards();
    void ChangeSortCards();
    void LocateSortCard();
    void UpdateAverageCost();
    void ActiveChangeCard(int32_t idCard);
    void ActiveCollection();
    void DeactiveCollection();
    void RefreshCollider();
    void ShowInfoCard(int32_t idCard);
    void OnReset();
    void ChangeLanguage();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowOptions(bool show);
};
