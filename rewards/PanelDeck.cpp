#include "rewards/PanelDeck.h"

#include "ui/ButtonSelectOptionTeam.h"

void PanelDeck::Setup() {
    if (buttonSelectDeck) buttonSelectDeck->Select();
    if (buttonSelectCrest) buttonSelectCrest->Deselect();
    if (buttonSelectKit) buttonSelectKit->Deselect();
}
