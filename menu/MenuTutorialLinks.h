// Fills the menu walkthrough's links to the menu shell: where its overlay goes, what its hotspots lie
// over and the presses it makes for the player.
#pragma once

void InstallMenuTutorialLinks();
