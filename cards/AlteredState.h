// One altered state on a cap (asleep, confused, poisoned, exhausted, stunned, sacred) with the turns it
// has left. Owned by the cap character's CharacterAlteredStates.
#pragma once

#include <cstdint>

#include "core/Structs.h"

class CapController;

class AlteredState {
public:
    Structs::AlteredStates alteredState = Structs::AlteredStates::None;
    int32_t turnsLeft = 0;

    void Setup(CapController* cap, Structs::AlteredStates state, int32_t turns);
    void AddTurns(int32_t turns) { turnsLeft += turns; }
    // True when the state ended.
    bool RemoveTurns(int32_t turns);
    // Ends the state; an Exhausted generic cap gets its stamina and its half force back.
    void FinishState();

private:
    engine::Ref<CapController> capController_;
};
