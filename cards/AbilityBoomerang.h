// The owner's shot throws a boomerang instead of moving the cap: the shot's force goes to the boomerang,
// which hits for the owner and flies back to it after `amount` contacts (rounded, halves to even) or once it
// slows down. For 0.3 s after the throw the owner lies on the throwing layer, which the boomerang passes.
#pragma once

#include "cards/AbilityBase.h"
#include "engine/Resources.h"

class Boomerang;

class AbilityBoomerang : public AbilityBase {
  public:
    static constexpr int kLayerThrowing = 23;
    static constexpr float kReturnTime = 1.0f;

    // The boomerang's template.
    engine::TemplateBuilder boomerang;
    engine::Ref<Boomerang> activeBoomerang;
    int capLayer = 9;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    void FinishAbility() override;
    void ShootBoomerang(engine::Vector2 direction);
    // Back to the owner over a second, then hidden.
    void ReturnBoomerang();
    // The boomerang is out.
    [[nodiscard]] bool Thrown() const;
};
