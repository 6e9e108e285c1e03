// One card of the deck screen's collection. So far only its unselection, which the menu shell calls when
// another screen is centred.
#pragma once

#include "engine/Component.h"

class CardItem : public engine::Component {
  public:
    bool isSelected = false;

    void UnSelectCard() { isSelected = false; }
};
