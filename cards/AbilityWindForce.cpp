/*
 * Pushes the caps gathered in the aim band sideways at the moment the owner's shot starts.
 * DoAction redraws the band as the aim changes, and the owner's OnPreShot event triggers the push
 * and then hides the band. The two devices meet in the owner's listExtraForce: one fills it while
 * pushing, the other replays it.
 */
#include "cards/AbilityWindForce.h"

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "match/GameDirector.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"

namespace {

// This device sends the shots in turn: the local player has the turn, or the opponent is the bot.
bool SendsTheShot() {
    const GameDirector* director = GameDirector::Current();
    return director && (director->isMyTurn() || director->vsIA);
}

}  // namespace

void AbilityWindForce::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    listCapsAffected.clear();
    DisablePreview();
    ScaleBand(kBandWidth, radius);
}

void AbilityWindForce::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnPreShot.Add(this, &AbilityWindForce::OnPreShot);
        // DisablePreview belongs to AbilityShotBand, so the listener is passed as that base;
        // UnsubscribeEvents has to name the same pair.
        owner->capEvents->OnFinishTrajectory.Add(static_cast<AbilityShotBand*>(this),
                                                 &AbilityShotBand::DisablePreview);
    }
    SubscribeRelay();
}

void AbilityWindForce::UnsubscribeEvents() {
    AbilityShotBand::UnsubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnPreShot.Remove(this, &AbilityWindForce::OnPreShot);
        owner->capEvents->OnFinishTrajectory.Remove(static_cast<AbilityShotBand*>(this),
                                                    &AbilityShotBand::DisablePreview);
    }
}

void AbilityWindForce::DoAction(CapController* /*cap*/) {
    ++amountActions;
    const engine::Vector2 d = AimDirection();
    // Without an aim there is no direction to turn the band to, yet the action has already been
    // counted.
    if (CapPhysics::IsZero(d)) return;
    ShowBand(d);
    if (windParticles) windParticles->gameObject()->SetRotation(CapDirection::CalculateRotation(d));
}

void AbilityWindForce::OnPreShot() {
    CapController* owner = capController.get();
    if (IsFinished() || !owner || !owner->capPhysics) return;
    if (SendsTheShot()) {
        const engine::Vector2 d = AimDirection();
        // The aim turned a quarter counterclockwise: with d (1, 0) and amount 30, a cap on the
        // left gets (0, 30) and one on the right (0, -30).
        const engine::Vector2 left(-d.y, d.x);
        const engine::Vector2 from = owner->capPhysics->Position();
        if (windParticles) windParticles->Play();
        const auto held = listCapsAffected;
        for (const auto& ref : held) {
            CapController* cap = ref.get();
            // A cap skipped here is not listed either, so the other device leaves it alone too.
            if (!cap || !cap->capPhysics || cap->capPhysics->IsKinematic()) continue;
            const bool onTheLeft = CorvathUtils::IsLeft(d, cap->capPhysics->Position() - from);
            const engine::Vector2 force = CorvathUtils::RoundVector((onTheLeft ? left : -left) * amount);
            cap->capPhysics->AddForce(force);
            owner->listExtraForce.push_back({cap, force});
        }
        listCapsAffected.clear();
    } else {
        // The band of this device is not consulted; only the listed forces count, already rounded.
        for (const Structs::CapExtraForce& extra : owner->listExtraForce) {
            if (CapController* cap = extra.cap.get(); cap && cap->capPhysics)
                cap->capPhysics->AddForce(extra.force);
        }
    }
    DisablePreview();
}
