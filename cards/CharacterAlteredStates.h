// The altered states of the character on a cap, at most one entry per kind in the order added. Not built:
// the countdown at each end of turn and the poison damage.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/AlteredState.h"
#include "core/Structs.h"
#include "engine/Component.h"

class CapController;

class CharacterAlteredStates : public engine::Component {
public:
    std::vector<std::unique_ptr<AlteredState>> listAlteredStates;
    float poisonDamage = 0.0f;

    // Binds the cap, starts an empty list and clears every state when the character dies.
    void Setup(CapController* cap);
    // For turns > 0: adds the state (raising the cap's OnAlteredState) or extends the held one.
    void AddAlteredState(Structs::AlteredStates state, int32_t turns);
    // Finishes and removes every held state of that kind.
    void RemoveAlteredSate(Structs::AlteredStates state);
    void RemoveAllAlteredStates();
    [[nodiscard]] bool HasAlteredState(Structs::AlteredStates state) const;
    [[nodiscard]] bool CanShoot() const { return !HasAlteredState(Structs::AlteredStates::Stunned); }
    [[nodiscard]] bool CanDefense() const { return !HasAlteredState(Structs::AlteredStates::Stunned); }

    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Ref<CapController> capController_;
};
