// The ranking screen inside the events tab, with the set-up the tab calls; it shows no ranking yet.
#pragma once

#include "engine/Component.h"

class PanelRanking : public engine::Component {
  public:
    void Setup() {}
};
