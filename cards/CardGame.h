// A card of the match hand. Only what the turn clock needs exists: the drag state and the cancel at the
// end of a turn; the hand's input, costs and animations are not built.
#pragma once

#include "core/GameInfoManager.h"
#include "engine/Component.h"
#include "engine/Object.h"

class UICardGameManager;

class CardGame : public engine::Component {
  public:
    // The card bar this card belongs to.
    engine::Ref<UICardGameManager> uicardGameManager;
    GameInfoManager::CardStats cardStat;
    // A drag of the card is in progress.
    bool isDragging = false;
    bool isSelected = false;

    // Deselects the card: no drag, back in the hand, the bar's selection cleared, OnSelectCardGame(false).
    void Deselect();
    // The turn ended (or its clock ran out) while the card was held: it goes back to the hand.
    void EndTurn();
};
