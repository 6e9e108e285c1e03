// The spells and abilities acting on a cap, as the cap sees them: the cards put their list on every cap
// (`CapModifiers`, through the cards' part of the cap template), and the cap asks it to put the effects
// back after a summon and to take the abilities' effects off when its character leaves.
#pragma once

#include "engine/Component.h"

class CapController;

class CapEffects : public engine::Component {
  public:
    // Points cap.capModifiers at the list.
    virtual void BindTo(CapController& cap) = 0;
    virtual void Setup(CapController* cap) = 0;
    virtual void ApplySpells() = 0;
    virtual void ApplyAbilities() = 0;
    virtual void FinishAbilities() = 0;
};
