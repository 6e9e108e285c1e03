/*
 * Shows a band along the aim direction and, when the owner shoots, pushes the caps in
 * listCapsAffected sideways, away from the shot line. DoAction only shows the band; the push waits
 * for the owner's OnShot event. The end of a trajectory also hides the band.
 */
#include "cards/AbilityBreakRules.h"

#include "core/CorvathUtils.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"

// Level 1 gives 20 and level 2 gives 30; any other level, 0 included, gives 40.
float AbilityBreakRules::BandLength() const {
    return abilityLevel == 1 ? 20.0f : abilityLevel == 2 ? 30.0f : 40.0f;
}

void AbilityBreakRules::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    listCapsAffected.clear();
    DisablePreview();
    ScaleBand(kBandWidth, BandLength());
}

void AbilityBreakRules::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnShot.Add(this, &AbilityBreakRules::OnShot);
        // The cast makes the receiver match the base class's method; UnsubscribeEvents must pass
        // the same pair to remove it.
        owner->capEvents->OnFinishTrajectory.Add(static_cast<AbilityShotBand*>(this),
                                                 &AbilityShotBand::DisablePreview);
    }
    SubscribeRelay();
}

void AbilityBreakRules::UnsubscribeEvents() {
    AbilityShotBand::UnsubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnShot.Remove(this, &AbilityBreakRules::OnShot);
        owner->capEvents->OnFinishTrajectory.Remove(static_cast<AbilityShotBand*>(this),
                                                    &AbilityShotBand::DisablePreview);
    }
}

void AbilityBreakRules::DoAction(CapController* /*cap*/) {
    ++amountActions;
    ShowBand(AimDirection());
}

void AbilityBreakRules::OnShot() {
    DisablePreview();
    CapController* owner = capController.get();
    if (IsFinished() || !owner || !owner->capPhysics) return;
    const engine::Vector2 d = AimDirection();
    const engine::Vector2 from = owner->capPhysics->Position();
    // Iterates over a copy, so changes to the list while forces are applied cannot disturb the
    // loop.
    const auto held = listCapsAffected;
    for (const auto& ref : held) {
        CapController* cap = ref.get();
        if (!cap || !cap->capPhysics) continue;
        const engine::Vector2 at = cap->capPhysics->Position();
        const engine::Vector2 p = CorvathUtils::GetProjectionPointSegment(at, from, from + d * 100.0f);
        // Distance from the shot line, with 0.01 replacing zero because the force divides by it.
        float dist = (at - p).magnitude();
        if (dist == 0.0f) dist = 0.01f;
        // The side is taken from the owner, so each cap is pushed away from the shot line.
        const bool onTheLeft = CorvathUtils::IsLeft(d, at - from);
        // The force is perpendicular to d and weakens with distance: with d = (1, 0), a cap 2
        // units to the left gets (0, 5), and one 4 units to the right gets (0, -2.5).
        const engine::Vector2 force = onTheLeft ? engine::Vector2(-d.y / dist * 10.0f, d.x / dist * 10.0f)
                                                : engine::Vector2(d.y / dist * 10.0f, -d.x / dist * 10.0f);
        cap->capPhysics->AddForce(force);
    }
}
