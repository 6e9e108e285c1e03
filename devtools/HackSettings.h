// The switch of the developer buttons: hides the row when it first runs and shows or hides it on demand.
// Only debug runs carry it.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class HackSettings : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> hackButtons;

    void Start() override;
    // Deactivate or activate every button; empty entries are skipped and a failure is swallowed.
    void Hide();
    void Show();
};
