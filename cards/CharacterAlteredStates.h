// The altered states of the character on a cap, at most one entry per kind in the order added. Every end
// of turn of either side a poisoned cap loses its poison damage as a hit, then every state counts down one
// turn; a state whose turns run out ends. The character's death and the end of the match clear them all.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/AlteredState.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

class CapController;

class CharacterAlteredStates : public engine::Component {
  public:
    std::vector<std::unique_ptr<AlteredState>> listAlteredStates;
    // Stamina lost per end of turn while Poisoned (set by the poisoning ability before it adds the state).
    float poisonDamage = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Binds the cap, starts an empty list and clears every state when the character dies or the match ends.
    void Setup(CapController* cap);
    // For turns > 0: adds the state (raising the cap's OnAlteredState) or extends the held one. In every
    // case the character's grey look is checked again.
    void AddAlteredState(Structs::AlteredStates state, int32_t turns);
    // Adds turns to the held state of that kind.
    void AddTurns(Structs::AlteredStates state, int32_t turns);
    // Takes turns from the held state of that kind; one left with none ends.
    void RemoveAlteredSateTurns(Structs::AlteredStates state, int32_t turns);
    // Ends the held state of that kind.
    void RemoveAlteredSate(Structs::AlteredStates state);
    // Ends every state; without fullClear, Exhausted and Sacred stay (a cleanse).
    void RemoveAlteredStates(bool fullClear);
    // Ends every state and drops the subscriptions to the death and the match end.
    void RemoveAllAlteredStates();
    [[nodiscard]] bool HasAlteredState(Structs::AlteredStates state) const;
    [[nodiscard]] bool CanShoot() const { return !HasAlteredState(Structs::AlteredStates::Stunned); }
    [[nodiscard]] bool CanDefense() const { return !HasAlteredState(Structs::AlteredStates::Stunned); }
    // The held state of that kind, or null.
    [[nodiscard]] AlteredState* Find(Structs::AlteredStates state) const;

    // The hub's end of turn: the poison's bite, then the countdown.
    void EndTurn();
    // Every frame: the effects follow the cap.
    void DoUpdate();

  private:
    // Takes the entry at index out of the list, then finishes it (finishing looks at the states still held).
    void FinishAt(size_t index);
    void Unsubscribe();

    engine::Ref<CapController> capController_;
};
