/*
 * Adds `amount` to one stat of each target and takes it back when the ability ends.
 * listCapsAffected ties the steps together: DoAction adds an entry per buff, RemoveAbility uses
 * the entries to leave the caps' modifier lists, and FinishAbility subtracts once per entry.
 * ApplyEffect adds the stat again without making a new entry.
 */
#include "cards/AbilityBuffStats.h"

#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "cards/CapModifiers.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/FXSettings.h"

void AbilityBuffStats::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    AbilityBase::Setup(cap, progression);
    listCapsAffected.clear();
    if (cap && cap->capEvents) cap->capEvents->OnDead.Add(this, &AbilityBuffStats::RemoveAbility);
}

void AbilityBuffStats::DoAction(CapController* cap) {
    ++amountActions;
    if (!cap) return;
    if (cap->capPhysics) cap->capPhysics->AddStat(buffStat, amount);
    // A cap buffed twice gets two entries: with amount 2, AddStat receives 2 twice here and -2
    // twice in FinishAbility.
    listCapsAffected.emplace_back(cap);
    if (cap->capModifiers) cap->capModifiers->AddAbility(this);
    // The cap can be gone by the time the delay ends, so the callback holds a Ref and checks it
    // again.
    engine::Ref<CapController> shown(cap);
    After(cap == capController.get() ? 0.0f : kShowDelay, [this, shown] {
        CapController* c = shown.get();
        if (!c) return;
        PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(c));
        if (buffStat != Structs::Stats::Defense && c->capParticles) c->capParticles->AddFXActive(fxCap);
    });
}

void AbilityBuffStats::ApplyEffect(CapController* element) {
    if (element && element->capPhysics) element->capPhysics->AddStat(buffStat, amount);
}

// Leaves the stats and listCapsAffected alone, because FinishAbility still needs the entries to
// take the buffs back.
void AbilityBuffStats::RemoveAbility() {
    for (auto it = listCapsAffected.rbegin(); it != listCapsAffected.rend(); ++it) {
        if (CapController* cap = it->get(); cap && cap->capModifiers) cap->capModifiers->RemoveAbility(this);
    }
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilityBuffStats::RemoveAbility);
    }
}

void AbilityBuffStats::FinishAbility() {
    StopAllRoutines();
    for (const auto& ref : listCapsAffected) {
        CapController* cap = ref.get();
        if (!cap) continue;
        if (cap->capPhysics) cap->capPhysics->AddStat(buffStat, -amount);
        if (cap->capModifiers) cap->capModifiers->RemoveAbility(this);
        if (buffStat != Structs::Stats::Defense && cap->capParticles)
            cap->capParticles->RemoveFXActive(fxCap);
    }
}
