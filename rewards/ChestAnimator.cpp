/*
 * Forwards the model's two clip events to the linked controller; without one they do nothing.
 */
#include "rewards/ChestAnimator.h"

#include "rewards/ChestController.h"

void ChestAnimator::ShowCard() {
    if (ChestController* controller = chest.get()) controller->DoShowCard();
}

void ChestAnimator::GoOut() {
    if (ChestController* controller = chest.get()) controller->DoDestroy();
}
