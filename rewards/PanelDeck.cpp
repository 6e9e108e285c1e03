#include "rewards/PanelDeck.h"

#include "ui/ButtonSelectOptionTeam.h"

void PanelDeck::Setup() {
    if (buttonSelectDeck) buttonSelectDeck->Select(false);
    if (buttonSelectCrest) buttonSelectCrest->Deselect();
    if (buttonSelectKit) buttonSelectKit->Deselect();
}
