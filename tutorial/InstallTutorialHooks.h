// Fills the start-up's tutorial hooks: the start of the drill once its scene is up, and the menu
// walkthrough's phase, its test for the first phase and its press of Play.
#pragma once

void InstallTutorialHooks();
