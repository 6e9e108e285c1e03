// Fills the game core's hook on the season table (the divisions' thresholds the profile moves by).
// The program calls it at start-up, before the first scene.
#pragma once

void InstallLeagueHooks();
