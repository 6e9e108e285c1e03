// Bonus elixir, `amount` with its fraction dropped, for the target's side. The local player's bonus flies
// from the character to the elixir icon and is added when it arrives, with the bar's next segments lit;
// against the bot the bot's side gets it at once; in an online match the other device adds its own.
#pragma once

#include "cards/AbilityBase.h"

class AbilityAddElixir : public AbilityBase {
  public:
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kShowTime = 2.0f;
    static constexpr float kFlightTime = 1.5f;
    static constexpr float kSegmentGlowTime = 2.0f;

    // The bonus shown over the character: a child of the ability object between shows.
    engine::Ref<engine::GameObject> elixirObject;
    engine::Ref<FXSettings> elixirParticles;

    void DoAction(CapController* cap) override;

  private:
    [[nodiscard]] int32_t Bonus() const { return static_cast<int32_t>(amount); }
    void ElixirShow();
    engine::Routine ShowRoutine();
};
