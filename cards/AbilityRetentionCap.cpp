/*
 * Stops both caps of a contact by zeroing their velocities, with capHitted as a latch that
 * OnEndTurn releases through ResetCaps.
 */
#include "cards/AbilityRetentionCap.h"

#include "core/EventsManager.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"

void AbilityRetentionCap::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    EventsManager::OnEndTurn.Add(this, &AbilityRetentionCap::ResetCaps);
}

void AbilityRetentionCap::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    EventsManager::OnEndTurn.Remove(this, &AbilityRetentionCap::ResetCaps);
}

void AbilityRetentionCap::DoAction(CapController* cap) {
    ++amountActions;
    CapController* owner = capController.get();
    // The latch closes only after these checks pass, so a call during the owner's turn is counted
    // but does not use up the stop.
    if (!owner || !cap || SideHasTurn(owner) || capHitted) return;
    capHitted = true;
    for (CapController* stopped : {owner, cap}) {
        if (stopped->capPhysics) stopped->capPhysics->Velocity(engine::Vector2());
    }
}
