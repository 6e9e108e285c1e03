// Lays a trap at each target's place that hurts the first enemy cap entering it for `amount` stamina.
// The traps still laid are taken away when the ability ends.
#pragma once

#include <vector>

#include "cards/AbilityBase.h"
#include "engine/Resources.h"

class Trap;

class AbilityTrap : public AbilityBase {
  public:
    // The trap's template.
    engine::TemplateBuilder trap;
    std::vector<engine::Ref<Trap>> trapsActived;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override;
};
