// The stamina of one cap in bars: a character has `turns` bars, each an equal share of its stamina. A
// shot costs what is left of the current bar; tackles, abilities and spells take stamina across bars,
// healing gives it back. One extra shot can be held, which the next shot spends instead of stamina.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"

class CapController;

class CapStamina : public engine::Component {
  public:
    int32_t maxTurns = 0;
    int32_t currentTurns = 0;
    float maxStaminaTurn = 0.0f;
    float staminaTurn = 0.0f;
    bool hasExtraShot = false;

    // Every bar of the cap's current character full.
    void Setup(CapController* cap);
    void UseStamina(float amount, Structs::StaminaUseType useType);
    void UseFullStamina(Structs::StaminaUseType useType);
    void AddStamina(float amount, Structs::StaminaUseType useType);
    void FillStamina();
    // Takes the values of the match state, then applies the no-stamina rule.
    void ForceUpdateStamina(int32_t turns, float stamina);
    void AddExtraShot() { hasExtraShot = true; }
    void RemoveExtraShot() { hasExtraShot = false; }
    // Raises OnUseExtraShot; the extra-shot ability takes the shot away.
    void UseExtraShot();

    [[nodiscard]] bool HasStamina() const { return maxTurns > 0 && (staminaTurn > 0 || currentTurns > 1); }
    [[nodiscard]] bool HasEmptyStamina() const { return maxTurns > 0 && staminaTurn == 0 && currentTurns == 0; }
    [[nodiscard]] bool HasFullStamina() const { return staminaTurn == maxStaminaTurn && currentTurns == maxTurns; }
    [[nodiscard]] bool HasHalfStamina() const { return maxTurns > 0 && staminaTurn >= maxStaminaTurn * 0.5f; }
    [[nodiscard]] float GetFullStamina() const { return maxStaminaTurn * static_cast<float>(maxTurns); }
    // Kept as the game has always computed it (the bot orders its caps by it): not the true fraction.
    [[nodiscard]] float CalculatePercentStamina() const;

  private:
    [[nodiscard]] bool IsExhaustedGeneric() const;
    void DrawBar(int32_t bar, float value);

    CapController* capController_ = nullptr;
};
