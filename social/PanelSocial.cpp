#include "social/PanelSocial.h"

void PanelSocial::Setup() {
    SetupClub();
}
