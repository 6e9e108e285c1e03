// Turns its targets that hold the base character into minions (character 33) at their side's level; they
// turn back into the base character when the owner's character is replaced, unless they were replaced
// meanwhile.
#pragma once

#include <vector>

#include "cards/AbilityBase.h"

class AbilityAnubis : public AbilityBase {
  public:
    static constexpr int32_t kMinion = 33;

    std::vector<engine::Ref<CapController>> capsAffected;

    void SubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void OnDestroy() override;
    // The owner's character is being replaced: the minions go back to the base character.
    void KillAnubitos();

  private:
    engine::Routine MinionRoutine(engine::Ref<CapController> target);
};
