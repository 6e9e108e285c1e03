// The events tab of the main menu, the page "ContainerEvents", with its set-up, which the menu shell
// calls. It shows no ranking.
#pragma once

#include "engine/Component.h"

class PanelEvents : public engine::Component {
  public:
    void Setup() {}
};
