// One altered state on a cap (asleep, confused, poisoned, exhausted, stunned, sacred) with the ends of turn
// it has left and its lasting effect on the cap. Owned by the cap character's CharacterAlteredStates.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Object.h"

class CapController;
class FXSettings;
enum class FX_TYPE : int32_t;

class AlteredState {
  public:
    Structs::AlteredStates alteredState = Structs::AlteredStates::None;
    int32_t turnsLeft = 0;
    // The kind's effect: "FX_" and the kind's name in capitals.
    FX_TYPE fxType{};
    // The running effect, while the state lasts.
    engine::Ref<FXSettings> fx;

    // The effect of a kind (FX_NONE for None).
    [[nodiscard]] static FX_TYPE EffectOf(Structs::AlteredStates state);

    // Stores the values, starts the kind's effect at the cap's badge and sets the kind's animation flag
    // (with its sound for Stunned and Confused).
    void Setup(CapController* cap, Structs::AlteredStates state, int32_t turns);
    void AddTurns(int32_t turns) { turnsLeft += turns; }
    // Takes turns off; true (and the state finished) when none are left.
    bool RemoveTurns(int32_t turns);
    // Ends the state: its effect stops at the end of its cycle, the animation flag of another state held
    // takes over, and an Exhausted cap without a character card gets its stamina and its half force back.
    void FinishState();
    // Puts the effect on the cap, 10 units towards the camera.
    void UpdateFX();

  private:
    engine::Ref<CapController> capController_;
};
