// The world display of a cap (level badge, stamina bars, floating numbers). Only the calls the cap's
// controller and stamina make exist so far, kept as the values last drawn; the display issue draws them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"

class CapController;

class CapUI : public engine::Component {
  public:
    struct StaminaMessage {
        std::string text;
        Structs::StaminaUseType useType;
    };

    void Setup(CapController* cap, bool mine, int32_t level, Structs::CapSize capSize);
    // Draws bar `bar` (counted from 1) with `value` stamina.
    void UpdateStamina(int32_t bar, float value) { bars[bar] = value; }
    // The stamina preview of the coming shot, on or off.
    void UpdateUsingStamina(int32_t currentTurns, bool active);
    void AddStaminaMessage(const std::string& text, Structs::StaminaUseType useType) {
        messages.push_back({text, useType});
    }
    // Sets the bars up again for the cap's character, all full.
    void ResetActions();

    std::map<int32_t, float> bars;
    std::vector<StaminaMessage> messages;
    bool usingStamina = false;
    int32_t level = 0;

  private:
    CapController* capController_ = nullptr;
};
