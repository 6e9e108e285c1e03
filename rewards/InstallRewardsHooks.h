// Fills the game core's hooks on the rewards folder: the chest table's loaders for the loading routine
// (core::Chests) and the rewards of the chest being opened for the analytics events. The program calls it
// at start-up, before the first scene.
#pragma once

void InstallRewardsHooks();
