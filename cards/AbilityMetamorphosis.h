// Turns its target into a chicken at its side's level: chicken 26 at ability level 1, 21 at level 2, 27 at
// level 3 (at another level, the one chosen before, the base character at first). The chicken turns back
// into the base character when the owner's character is replaced, unless it was replaced meanwhile.
#pragma once

#include "cards/AbilityBase.h"

class AbilityMetamorphosis : public AbilityBase {
  public:
    engine::Ref<CapController> capAffected;
    int32_t idChicken = 0;

    void SubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void OnDestroy() override;
    // The owner's character is being replaced: the chicken goes back to the base character.
    void KillChicken();
};
