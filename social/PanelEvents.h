// The events tab of the main menu, the page "ContainerEvents". So far only its set-up, which the menu
// shell calls; the events screens complete it.
#pragma once

#include "engine/Component.h"

class PanelEvents : public engine::Component {
  public:
    void Setup() {}
};
