/*
 * Freezes the owner by making its body kinematic and counts turnsLeft down until it is let go.
 * DoInmovable freezes and OnShot releases; the owner's shot, defence, reposition and stop events
 * switch between them. isActive does not mirror the body: OnShot leaves it true, and OnReposition,
 * DoStopPlayer and ForceTurns clear it so that DoInmovable, which skips an active owner, can
 * freeze again.
 */
#include "cards/AbilityInmovable.h"

#include "core/EventsManager.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/FXSettings.h"

void AbilityInmovable::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        CapEvents* events = owner->capEvents;
        events->OnShot.Add(this, &AbilityInmovable::OnShot);
        events->OnStartReposition.Add(this, &AbilityInmovable::OnReposition);
        events->OnFinishReposition.Add(this, &AbilityInmovable::DoInmovable);
        events->OnDefense.Add(this, &AbilityInmovable::OnShot);
        events->OnStopPlayer.Add(this, &AbilityInmovable::DoStopPlayer);
    }
    EventsManager::OnEndTurn.Add(this, &AbilityInmovable::EndTurn);
}

void AbilityInmovable::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        CapEvents* events = owner->capEvents;
        events->OnShot.Remove(this, &AbilityInmovable::OnShot);
        events->OnStartReposition.Remove(this, &AbilityInmovable::OnReposition);
        events->OnFinishReposition.Remove(this, &AbilityInmovable::DoInmovable);
        events->OnDefense.Remove(this, &AbilityInmovable::OnShot);
        events->OnStopPlayer.Remove(this, &AbilityInmovable::DoStopPlayer);
    }
    EventsManager::OnEndTurn.Remove(this, &AbilityInmovable::EndTurn);
}

void AbilityInmovable::DoAction(CapController* /*cap*/) {
    ++amountActions;
    turnsLeft = RoundedAmount();
    DoInmovable();
}

void AbilityInmovable::DoInmovable() {
    CapController* owner = capController.get();
    if (isActive || turnsLeft <= 0 || !owner || !owner->capPhysics) return;
    // Cleared first, because a kinematic body goes on moving at the velocity it has.
    owner->capPhysics->Velocity(engine::Vector2());
    owner->capPhysics->IsKinematic(true);
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(owner));
    // Stops an effect still held before particleAbility is overwritten, or it could not be stopped
    // later.
    StopHeldAtEnd(particleAbility);
    FXSettings* fx = Play(FX_TYPE::FX_ABILITY_SUMO, PositionOf(owner));
    // Scaled to the cap's diameter: a radius of 0.5 gives 1.
    Scale(fx, 2.0f * CapController::GetRadiusCap(owner->capPhysics->CapSize));
    particleAbility = fx;
    isActive = true;
}

void AbilityInmovable::OnShot() {
    if (CapController* owner = capController.get(); owner && owner->capPhysics) {
        owner->capPhysics->IsKinematic(false);
    }
    StopHeldAtEnd(particleAbility);
}

void AbilityInmovable::OnReposition() {
    OnShot();
    isActive = false;
}

void AbilityInmovable::DoStopPlayer() {
    if (turnsLeft <= 0) return;
    // OnShot left this set; without clearing it DoInmovable would return at once and the owner
    // would come to rest unfrozen.
    isActive = false;
    DoInmovable();
}

void AbilityInmovable::EndTurn() {
    if (IsFinished()) return;
    // With 2 turns left, the first end of turn leaves 1 and the second reaches 0 and releases the
    // owner.
    --turnsLeft;
    if (turnsLeft <= 0) FinishAbility();
}

void AbilityInmovable::ForceTurns(int32_t turns) {
    turnsLeft = turns;
    if (turns <= 0) {
        OnShot();
        return;
    }
    // A cap let go at rest (its turns ran out here) is frozen again: the counted freeze alone would skip it.
    if (CapController* owner = capController.get();
        owner && owner->capPhysics && !owner->capPhysics->IsKinematic()) {
        isActive = false;
    }
    DoInmovable();
}
