/*
 * Subscribes straight to the owner's OnHitPlayer and raises four of its stats on each hit. Hit
 * stops once the ability is finished and otherwise passes on to DoAction, which ignores the cap it
 * is given and works on the owner. FinishAbility drops the handler.
 */
#include "cards/AbilityIncStatsRecHit.h"

#include "engine/particles/ParticleSystem.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"

void AbilityIncStatsRecHit::Setup(CapController* cap,
                                  const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    if (cap && cap->capEvents) cap->capEvents->OnHitPlayer.Add(this, &AbilityIncStatsRecHit::Hit);
}

void AbilityIncStatsRecHit::Hit(CapController* cap) {
    if (!IsFinished()) DoAction(cap);
}

void AbilityIncStatsRecHit::DoAction(CapController* /*cap*/) {
    ++amountActions;
    CapController* owner = capController.get();
    if (!owner || !owner->capPhysics) return;
    using S = Structs::Stats;
    // The increases add up: three calls add the amount to each stat three times.
    for (S stat : {S::Power, S::Shoot, S::Tackle, S::Resistence}) owner->capPhysics->AddStat(stat, amount);
    if (particleInit) particleInit->Play();
    if (particleIdle) particleIdle->Play();
}

void AbilityIncStatsRecHit::FinishAbility() {
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnHitPlayer.Remove(this, &AbilityIncStatsRecHit::Hit);
    }
}
