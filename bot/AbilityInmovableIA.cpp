/*
 * Holds a cap twin in place by making it kinematic and lets it go when it is shot or defends.
 * Three flags carry the state between events: isActive with isCompleted unset means anchored, both
 * set means released, and isBeforeActive remembers that a defence move began from an anchored
 * state. OnStopPlayer decides whether to anchor again, and OnResetPosition starts the flags
 * afresh.
 */
#include "bot/AbilityInmovableIA.h"

#include "cards/AbilityBase.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"

void AbilityInmovableIA::Setup(CapSimulationCollider* cap,
                               const GameInfoManager::CharacterProgression& step) {
    AbilityBaseIA::Setup(cap, step);
    // A mirror set up again after its twin was released has isCompleted set, so a changed step
    // does not freeze a twin in mid-move.
    if (!isActive && !isCompleted) Anchor();
}

void AbilityInmovableIA::Anchor() {
    if (CapSimulationCollider* twin = Twin()) twin->IsKinematic(true);
    isActive = true;
    isCompleted = false;
    isBeforeActive = false;
}

void AbilityInmovableIA::SubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnShot.Add(this, &AbilityInmovableIA::OnShot);
        twin->OnDefense.Add(this, &AbilityInmovableIA::OnDefense);
        twin->OnStopPlayer.Add(this, &AbilityInmovableIA::OnStopPlayer);
        twin->OnResetPosition.Add(this, &AbilityInmovableIA::OnResetPosition);
    }
}

void AbilityInmovableIA::UnsubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnShot.Remove(this, &AbilityInmovableIA::OnShot);
        twin->OnDefense.Remove(this, &AbilityInmovableIA::OnDefense);
        twin->OnStopPlayer.Remove(this, &AbilityInmovableIA::OnStopPlayer);
        twin->OnResetPosition.Remove(this, &AbilityInmovableIA::OnResetPosition);
    }
}

void AbilityInmovableIA::OnShot() {
    if (CapSimulationCollider* twin = Twin()) twin->IsKinematic(false);
    isCompleted = true;
}

void AbilityInmovableIA::OnDefense() {
    isBeforeActive = isActive;
    OnShot();
}

void AbilityInmovableIA::OnStopPlayer() {
    CapSimulationCollider* twin = Twin();
    if (abilityLevel < 2 || !twin || !twin->capPhysics) return;
    const bool sideInTurn = AbilityBase::SideHasTurn(twin->capPhysics->capController);
    // At level 2 a twin that defended in the other side's turn is anchored again, while one shot
    // in its own turn stays free. Level 3 anchors in both cases.
    if ((!sideInTurn && isBeforeActive) || (abilityLevel == 3 && sideInTurn)) {
        isActive = false;
        isCompleted = false;
        Anchor();
    }
}

void AbilityInmovableIA::OnResetPosition() {
    const CapSimulationCollider* twin = Twin();
    // Relies on the reset having copied the real cap's kinematic flag before raising this event.
    isActive = twin && twin->IsKinematic();
    isCompleted = false;
    isBeforeActive = false;
}
