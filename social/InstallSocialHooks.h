// Fills the game core's hooks on the social login, the chat client and the player profile screen. The
// program calls it at start-up, before the first scene.
#pragma once

void InstallSocialHooks();
