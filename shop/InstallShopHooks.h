// Fills the game core's hooks on the device services of this folder (adverts, store, games services,
// permissions). The program calls it at start-up, before the first scene.
#pragma once

void InstallShopHooks();
