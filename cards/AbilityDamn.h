// A curse on the opponent's hand: every hand card and the next card cost one more for `amount` ends of
// turn (rounded, halves to even) of either side. Each device curses only its own player's hand, and only
// when the action runs outside that player's turn; in its turn (the summoner's side) it only shows.
#pragma once

#include <vector>

#include "cards/AbilityBase.h"

class AbilityDamn : public AbilityBase {
  public:
    // Seconds before the curse flies to the cards, and how long it flies.
    static constexpr float kCurseDelay = 0.5f;
    static constexpr float kFlightTime = 1.5f;
    static constexpr float kGlowStopTime = 5.0f;

    int32_t turnsRemain = 0;
    engine::Ref<FXSettings> fxCharacter;
    std::vector<engine::Ref<FXSettings>> fxGUI;
    bool costRaised = false;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override { RestablishCost(); }
    void EndTurn();
    // Lifts the curse.
    void RestablishCost();

  private:
    engine::Routine CurseRoutine();
};
