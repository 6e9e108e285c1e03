// Fills the game core's hooks on the menu and the message boxes of this folder. The program calls it at
// start-up, before the first scene.
#pragma once

void InstallUiHooks();
