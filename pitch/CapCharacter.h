// The character model standing on a cap, as the pitch sees it: what the cap asks of its animation, its
// altered states and its abilities. The cards' character templates put one on every model, beside the
// model's `CharacterBase`, which it binds to the cap's `ElementsCap::character`.
#pragma once

#include <cstdint>

#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/Component.h"

class CapController;
class ElementsCap;

class CapCharacter : public engine::Component {
  public:
    // Points elements.character at the model's character.
    virtual void BindTo(ElementsCap& elements) = 0;
    virtual void Setup(int32_t idCharacter, bool mine, CapController* capController, bool withFX) = 0;

    [[nodiscard]] virtual int32_t IdCharacter() const = 0;
    [[nodiscard]] virtual bool HasAnimator() const = 0;

    virtual void DoFlash(Structs::StaminaUseType useType, float speed) = 0;
    // Clears the model's abilities.
    virtual void Reset() = 0;
    // Hands a level's ability step to the ability controller / drops its abilities, when the model has one.
    virtual void AddAbility(const GameInfoManager::CharacterProgression& step) = 0;
    virtual void ClearAbilities() = 0;

    // The animation's cues; each does nothing on a model without an animator.
    virtual void AnimateReset() = 0;
    virtual void AnimateRun(bool active) = 0;
    virtual void AnimateCharge(bool active) = 0;
    virtual void AnimateDefense(bool active) = 0;
    virtual void AnimateFactorSpeed(float factor) = 0;
    virtual void AnimateHit() = 0;
    virtual void AnimateComeout() = 0;

    // The altered states; a model without them has none, and shoots and defends freely.
    [[nodiscard]] virtual bool HasAlteredState(Structs::AlteredStates state) const = 0;
    [[nodiscard]] virtual bool StatesLetShoot() const = 0;
    [[nodiscard]] virtual bool StatesLetDefend() const = 0;
    virtual void AddAlteredState(Structs::AlteredStates state, int32_t turns) = 0;
    virtual void RemoveAlteredState(Structs::AlteredStates state) = 0;
};
