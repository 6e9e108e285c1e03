// The club cup tab of the social page: a panel with no behaviour of its own, deactivated when hidden.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"

class PanelSocialClubCup : public PanelTransitions {
  public:
    // The tab's panel under parent (the social page), hidden.
    static PanelSocialClubCup* Build(engine::GameObject* parent, int depth);
};
