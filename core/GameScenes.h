// Registers the game's scenes with the scene manager; app/main.cpp calls it before loading the first one.
#pragma once

// The boot scene: the persistent object with the game manager, its single-instance guard, the hub's tick
// relay, the analytics service wrapper with its companions, the analytics events and the parameter store,
// and the permissions manager that starts the game.
inline constexpr const char* kBootScene = "0-Permissions";

void RegisterGameScenes();
