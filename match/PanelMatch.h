// The match tab of the main menu, the page "ContainerMatch", with what the menu shell calls: its set-up and
// the league-position arrow. Not built: the Play button, the player card, the chests and the popup chain.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelMatch : public engine::Component {
  public:
    enum class Directions { none = 0, up = 1, down = 2 };

    engine::Ref<engine::GameObject> iconChangePositionLeagueUp;
    engine::Ref<engine::GameObject> iconChangePositionLeagueDown;

    // Sets the tab up when the menu is built: it clears the league-position arrow.
    void Setup();
    // The up arrow only for up, the down arrow only for down, neither for none.
    void SetChangePositionIcon(Directions dir);
};
