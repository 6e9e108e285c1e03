// The card collection of the deck screen, with what the deck screen's tabs and the menu shell use: showing
// and hiding the collection and the card selected in it. Not built: the collection's cards.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class CardItem;

class ContainerDeck : public engine::Component {
  public:
    // The card selected in the collection; null when none is.
    engine::Ref<CardItem> cardItemSelected;

    // Shows the collection and lets the deck screen's scroll take drags again.
    void ActiveCollection();
    void DeactiveCollection();
};
