// The rescue list of bought contents not yet granted. Only what the match tab's chain reads exists so far;
// nothing creates the component yet, so the chain finds no rescue to run.
#pragma once

#include "engine/Component.h"

class RescuePurchase : public engine::Component {
  public:
    // Nothing keeps the list yet: it is always empty.
    [[nodiscard]] bool currentListIsEmpty() const { return true; }
    // Grants what the list holds (not built yet).
    void ExecuteListContent();

    // Registers in the game manager.
    void Start() override;
};
