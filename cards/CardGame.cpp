#include "cards/CardGame.h"

#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"

void CardGame::Deselect() {
    isDragging = false;
    isSelected = false;
    EventsManager::CastSelectCardGame(&cardStat, false);
    if (uicardGameManager && uicardGameManager->cardSelected == this)
        uicardGameManager->cardSelected = nullptr;
}

void CardGame::EndTurn() {
    Deselect();
}
