// Leaves a solid copy of the owner where it stood when it acted (with the shot trigger, where its shot
// started): a cap of the ability level's size (Small, Medium, Big) that blocks caps and the ball until a
// cap or the ball touches it during a shot, or a goal is scored. The match state carries whether it stands
// and where.
#pragma once

#include "cards/AbilityBase.h"
#include "engine/Resources.h"

class Hologram;

class AbilityHologram : public AbilityBase {
  public:
    // The hologram's template.
    engine::TemplateBuilder hologram;
    engine::Ref<Hologram> hologramActived;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override { DestroyHologram(); }

    // The match state's hologram: true when that changed anything here.
    bool ForceHologram(bool isActive, engine::Vector2 posHologram);
    [[nodiscard]] bool HologramActive() const;
    [[nodiscard]] engine::Vector2 HologramPosition() const;

  private:
    void OnGoal(bool mine);
    // The owner's character is replaced.
    void DestroyHologram();
};
