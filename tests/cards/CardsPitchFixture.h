// The headless test pitch with helpers to reach the character on a cap, its altered states and its
// animation parameters, and to raise ends of turn.
#pragma once

#include <gtest/gtest.h>

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "core/EventsManager.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/ElementsCap.h"
#include "tests/support/TestPitch.h"

namespace cards_test {

inline CharacterBase* Model(CapController* cap) {
    return cap->elements->character.get();
}
inline CharacterAlteredStates* States(CapController* cap) {
    return Model(cap)->characterAlteredState;
}
inline CharacterAnimator* Animator(CapController* cap) {
    return Model(cap)->characterAnimator;
}

class CardsPitchTest : public testing_support::TestPitch {
  protected:
    // An end of turn of side `idTurn`, as the pitch raises it.
    void EndTurn(int idTurn = 1) {
        director->idTurn = idTurn;
        EventsManager::CastEndTurn();
    }
    // The state flag the model's animation shows: "isStunned", "isConfused", "isExhausted" or "".
    static std::string ShownFlag(CapController* cap) {
        for (const char* flag : {"isStunned", "isConfused", "isExhausted"}) {
            if (Animator(cap)->GetBool(flag)) return flag;
        }
        return "";
    }
};

}  // namespace cards_test
