// Locks the last slot of the opponent's hand for `amount` ends of turn (rounded, halves to even) of either
// side. As with the curse, each device locks only its own player's hand, and only when the action runs
// outside that player's turn; in its turn it only shows.
#pragma once

#include <string>

#include "cards/AbilityBase.h"

class AbilityDiscardCard : public AbilityBase {
  public:
    // Preset on the template.
    FX_TYPE particlesCharacter{};
    FX_TYPE particlesGUI{};
    // The large card picture the ability's card material shows.
    std::string materialCard;
    engine::Ref<FXSettings> fxGUI;
    int32_t orderCard = 0;
    int32_t idCard = 0;
    bool cardLocked = false;
    int32_t turnsRemain = 0;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override;
    void EndTurn();
    void ReleaseCard();

  private:
    engine::Routine LockRoutine();
    // The character's effect, in front of the ability object.
    void PlayOnCharacter();
};
