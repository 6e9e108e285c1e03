// The owner's shot passes through smaller caps: while it dashes it lies on the dashing layer and the caps
// it may pass (Small at level 1, also Medium at level 2, every size at level 3), and holograms of a level
// not above the dash's, on the passable layer, which the dashing layer does not touch. Everything goes back
// when the owner has slowed down, touches the ball, or the ability ends.
#pragma once

#include <utility>
#include <vector>

#include "cards/AbilityBase.h"

class AbilityDash : public AbilityBase {
  public:
    static constexpr int kLayerDashing = 19;
    static constexpr int kLayerPassable = 24;

    int capLayer = 9;
    // Each passable cap's layer before the dash.
    std::vector<std::pair<engine::Ref<CapController>, int>> capsLayer;
    // Shown during the dash.
    engine::Ref<engine::GameObject> dashEffect;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override { RestablishDash(); }
    // Every layer back as before the dash.
    void RestablishDash();
    [[nodiscard]] bool Passes(Structs::CapSize size) const { return PassesAtLevel(abilityLevel, size); }
    // A dash of that level passes caps of that size (also the bot's mirror of the dash).
    [[nodiscard]] static bool PassesAtLevel(int32_t level, Structs::CapSize size);

  private:
    engine::Routine StopRoutine();
    engine::Routine EffectRoutine();
    // The hologram on a cap that a dash of this level passes, or null.
    [[nodiscard]] engine::GameObject* PassableHologram(const CapController* cap) const;
};
