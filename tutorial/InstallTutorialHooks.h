// Fills the tutorial's hooks: the start-up's start of the drill once its scene is up, the menu
// walkthrough's phase, its test for the first phase and its press of Play, and the matchmaking screen's
// start of the scripted first match (with the match screen's coach dialog, instruction box and arrows) or
// its switch-off before any other match.
#pragma once

class PanelGame;

void InstallTutorialHooks();

// Gives the match screen what the scripted first match shows: the coach dialog, the instruction box's
// back, the pair of arrows at the badges and the aiming sight's template. Once per screen.
void DressMatchScreenForTutorial(PanelGame* hud);
