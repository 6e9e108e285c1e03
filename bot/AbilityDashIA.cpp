/*
 * Lets a shot twin pass through other bodies by moving it to the dashing layer and the passed
 * bodies to the passable one. OnShot records the old layers and starts the step count, OnStep
 * watches for the twin slowing down, and Restablish puts the layers back. Stopping, a reset, a
 * touch of the ball and the end of the ability lead to Restablish too, so it has to cope with
 * being called when no dash is running.
 */
#include "bot/AbilityDashIA.h"

#include "bot/HologramIA.h"
#include "cards/AbilityDash.h"
#include "engine/GameObject.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

void AbilityDashIA::SubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnShot.Add(this, &AbilityDashIA::OnShot);
        twin->OnStopPlayer.Add(this, &AbilityDashIA::Restablish);
        twin->OnResetPosition.Add(this, &AbilityDashIA::Restablish);
        twin->OnHitBall.Add(this, &AbilityDashIA::Restablish);
    }
    if (SimulationPitch* world = World()) {
        world->OnStep.Add(this, &AbilityDashIA::OnStep);
        // The pitch is remembered so that OnStep can be taken off it later without going through
        // the twin, which may be gone by then.
        stepping_ = world;
    }
}

void AbilityDashIA::UnsubscribeEvents() {
    if (CapSimulationCollider* twin = Twin()) {
        twin->OnShot.Remove(this, &AbilityDashIA::OnShot);
        twin->OnStopPlayer.Remove(this, &AbilityDashIA::Restablish);
        twin->OnResetPosition.Remove(this, &AbilityDashIA::Restablish);
        twin->OnHitBall.Remove(this, &AbilityDashIA::Restablish);
    }
    if (SimulationPitch* world = stepping_.get()) world->OnStep.Remove(this, &AbilityDashIA::OnStep);
    stepping_.reset();
}

bool AbilityDashIA::Passes(int32_t capSize) const {
    return AbilityDash::PassesAtLevel(abilityLevel, static_cast<Structs::CapSize>(capSize));
}

void AbilityDashIA::OnShot() {
    CapSimulationCollider* twin = Twin();
    SimulationPitch* world = World();
    if (!twin || !world) return;
    // A dash still running has to be undone before layers are recorded; otherwise capLayer would
    // be saved as 6 and the twin would stay on the dashing layer for good.
    Restablish();
    capLayer = twin->gameObject()->layer();
    twin->gameObject()->SetLayer(kLayerDashing);
    for (CapSimulationCollider* other : world->caps()) {
        if (other == twin || !other->capPhysics) continue;
        if (!Passes(static_cast<int32_t>(other->capPhysics->CapSize))) continue;
        capsLayer.emplace_back(other->gameObject(), other->gameObject()->layer());
        other->gameObject()->SetLayer(kLayerPassable);
    }
    for (HologramIA* hologram : HologramIA::InWorld(*world)) {
        // A dash of level 2 passes copies of levels 1 and 2, while a copy of level 3 still blocks
        // it.
        if (hologram->level > abilityLevel) continue;
        capsLayer.emplace_back(hologram->gameObject(), hologram->gameObject()->layer());
        hologram->gameObject()->SetLayer(kLayerPassable);
    }
    steps_ = 0;
}

void AbilityDashIA::OnStep() {
    if (steps_ < 0) return;
    const CapSimulationCollider* twin = Twin();
    // The count goes up before the test, so steps 1 to 5 never end the dash and the sixth is the
    // first that can. The limit 4 is the square of speed 2.
    if (++steps_ > kFirstSteps && (!twin || twin->lastSquareMagnitude <= 4.0f)) Restablish();
}

void AbilityDashIA::Restablish() {
    steps_ = -1;
    // With nothing recorded and the twin off layer 6 there is no dash to undo, and writing
    // capLayer would force a stale or default layer on the twin. A dash that passed nobody still
    // gets through, as its twin lies on 6.
    if (capsLayer.empty() && (!Twin() || Twin()->gameObject()->layer() != kLayerDashing)) return;
    if (CapSimulationCollider* twin = Twin()) twin->gameObject()->SetLayer(capLayer);
    for (const auto& [object, layer] : capsLayer) object->SetLayer(layer);
    capsLayer.clear();
}
