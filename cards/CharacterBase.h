// The character model standing on a cap: the generic character (id 0) or a character card's. It binds
// its altered states and abilities to the cap, arrives (at once, or 0.7 s after a summon) and flashes
// when the cap is hit. The model is a sprite in the side's kit colours.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"

class AbilityController;
class CapController;
class CharacterAlteredStates;
class CharacterAnimator;

class CharacterBase : public engine::Component {
public:
    int32_t idCharacter = 0;
    CharacterAlteredStates* characterAlteredState = nullptr;
    AbilityController* abilityController = nullptr;
    CharacterAnimator* characterAnimator = nullptr;

    // Finds the parts of the model on its object.
    void Awake() override;
    // Stores the values, binds states and abilities to the cap, sets the scale to 0 and comes in at once
    // or, with the summon effect, 0.7 s later.
    void Setup(int32_t idCharacter, bool mine, CapController* capController, bool withFX);
    // Grows to full size and raises the cap's OnSummon.
    void DoComein();
    // A hit flashes the model; other uses do nothing.
    void DoFlash(Structs::StaminaUseType useType, float speed);
    // Clears the model's abilities.
    void Reset();

    [[nodiscard]] bool canUseSuperShoot() const { return idCharacter > 0; }
    [[nodiscard]] bool mine() const { return mine_; }
    [[nodiscard]] int32_t flashCount() const { return flashCount_; }

private:
    engine::Ref<CapController> capController_;
    bool mine_ = false;
    bool withFX_ = false;
    int32_t flashCount_ = 0;
};
