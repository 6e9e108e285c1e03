// The result screen of the match. Only hiding it exists; the result, cups, chest and coin screens are not
// built. PanelGameOverUI is the empty holder the match director keeps inactive.
#pragma once

#include "engine/Component.h"

class PanelGameover : public engine::Component {
  public:
    // Hides the screen's object (at once: there are no transitions).
    void Hide(bool /*obligue*/, float /*delay*/) { gameObject()->SetActive(false); }
};

class PanelGameOverUI : public engine::Component {};
