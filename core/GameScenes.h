// Registers the game's scenes with the scene manager; app/main.cpp calls it before loading the first one.
#pragma once

// The boot scene: the persistent object with the game manager, its single-instance guard, the hub's tick
// relay, the analytics service wrapper with its companions, the analytics events and the parameter store,
// the version, geolocation, profile and game-data managers, the account recovery, the background rule of
// bot matches and the later subsystems' persistent directors; the art loader on its own persistent
// object; and the permissions manager that starts the game.
// Also the loading scene, "0-SplashScreen": the loading screen and its director, which runs the start-up
// routine.
inline constexpr const char* kBootScene = "0-Permissions";

void RegisterGameScenes();
