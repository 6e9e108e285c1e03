// The card bar of the match: the hand and the elixir bar. Only the selected card exists here; the hand,
// the draw pile and the elixir display are not built.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class CardGame;

class UICardGameManager : public engine::Component {
  public:
    // The hand card that is selected or being dragged; none when no card is.
    engine::Ref<CardGame> cardSelected;
};
