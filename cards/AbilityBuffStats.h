// Raises one stat of its targets by `amount` times the card's base value (Defense is not a stat that can be
// raised), once per action, with a lasting glow on each. The buffs stay with the caps (a new character gets
// them again) until the ability ends.
#pragma once

#include <vector>

#include "cards/AbilityBase.h"

class AbilityBuffStats : public AbilityBase {
  public:
    // Seconds before a buff on another cap than the owner shows.
    static constexpr float kShowDelay = 1.0f;

    // Preset on the template.
    Structs::Stats buffStat = Structs::Stats::Power;
    FX_TYPE fxCap{};
    // One entry per buff given.
    std::vector<engine::Ref<CapController>> listCapsAffected;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void DoAction(CapController* cap) override;
    void ApplyEffect(CapController* element) override;
    void FinishAbility() override;
    // The owner's character is replaced: the caps' modifier lists let the ability go.
    void RemoveAbility();
};
