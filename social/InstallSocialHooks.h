// Fills the game core's hooks on the social login and the chat client. The program calls it at
// start-up, before the first scene.
#pragma once

void InstallSocialHooks();
