// Store purchases: the state the game core reads, and operations that say so when they cannot do their
// work: no store is connected.
#pragma once

#include "engine/Component.h"

class PurchaseDirector : public engine::Component {
  public:
    // A purchase is under way; the game manager does not restart on return from the background meanwhile.
    bool isPurchasing = false;

    // Registers itself in the game manager when it starts.
    void Start() override;

    // Starts the store connection; returns false while the store is not available.
    bool Init();
    [[nodiscard]] bool IsConnected() const { return false; }
    // Stages the store's currency code for analytics once the store is connected.
    void LoadAnalytics();
};
