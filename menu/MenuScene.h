// The menu scene "1-Menu": the UI root with its two cameras, the menu panel (the background, the currency
// bar, the five paged screens and the bottom tab bar), the fade, the notice, the waiting overlays and the
// director that holds them. The loading routine loads it and asks the director to set the menu up.
#pragma once

inline constexpr const char* kMenuScene = "1-Menu";

void RegisterMenuScene();
