// Fills the start-up's tutorial hook: the start of the drill once its scene is up.
#pragma once

void InstallTutorialHooks();
