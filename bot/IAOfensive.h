// The bot's attacker. Only the chosen shot the pitch reads and the aim assist entry exist so far; the bot
// issue completes it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Math.h"
#include "engine/Routine.h"

class CapController;

class IAOfensive {
  public:
    struct IAConditions {
        // The 2D force the bot's simulation used for the shot.
        engine::Vector2 dragForce;
    };
    struct SelectedShot {
        CapController* cap = nullptr;
        IAConditions iaConditions;
    };

    SelectedShot selectedShot;

    using OnShotCallback = std::function<void(engine::Vector2)>;
    // The aim assist: simulates the human's shot and ends by calling callback exactly once with the vector
    // to shoot. Until the bot's simulation exists the aim is handed back unchanged on the next frame.
    engine::Routine SimulatePlayerShot(CapController* cap, engine::Vector2 shotDirection, OnShotCallback callback) {
        capSelectedToSimulate = cap;
        ++simulatedShots;
        co_await engine::NextFrame();
        callback(shotDirection);
    }
    // The cap whose shot is being simulated.
    CapController* capSelectedToSimulate = nullptr;
    int32_t simulatedShots = 0;
};
