// Fills the game core's hooks on the match folder: the room client's restarts (core::Network) and the
// running match's status (core::Match). The program calls it at start-up, before the first scene.
#pragma once

void InstallMatchHooks();
