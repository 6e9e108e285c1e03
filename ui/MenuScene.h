// The menu scene "1-Menu": its director, which the loading routine waits for and asks to set the menu up.
#pragma once

inline constexpr const char* kMenuScene = "1-Menu";

void RegisterMenuScene();
