/*
 * Swaps targeted caps from character 0 to the minion, and swaps back those that still hold it when
 * the owner's OnDead event fires. DoAction notes each changed cap in capsAffected, the list
 * KillAnubitos later walks. The OnDead callback is added in SubscribeEvents and dropped by
 * KillAnubitos or OnDestroy.
 */
#include "cards/AbilityAnubis.h"

#include "engine/particles/CosmeticRandom.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/FX_TYPE.h"

namespace {

int32_t LevelOfSide(const CapController* cap) {
    return cap && cap->playerController ? cap->playerController->level : 1;
}

}  // namespace

void AbilityAnubis::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    // Left by UnsubscribeEvents: it removes itself when it runs.
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Add(this, &AbilityAnubis::KillAnubitos);
    }
}

void AbilityAnubis::DoAction(CapController* cap) {
    ++amountActions;
    // The action is already counted here, so a cap that holds another character, or is a minion
    // already, uses one up unchanged.
    if (!cap || CharacterId(cap) != 0) return;
    PlayOneShot(FX_TYPE::FX_ABILITY_BATTLECRY, PositionOf(cap));
    PlayOneShot(FX_TYPE::FX_ABILITY_ANUBIS, PositionOf(capController.get()));
    StartRoutine(MinionRoutine(cap));
    capsAffected.emplace_back(cap);
}

engine::Routine AbilityAnubis::MinionRoutine(engine::Ref<CapController> target) {
    if (CapController* cap = target.get()) cap->SummonCharacter(kMinion, LevelOfSide(cap));
    co_await engine::WaitForSeconds(engine::CosmeticRandom::Shared().Range(1.0f, 1.3f));
    // The reference is read again because the cap may have gone during the wait.
    if (CapController* cap = target.get()) PlayOneShot(FX_TYPE::FX_ABILITY_ANUBITO, PositionOf(cap));
}

void AbilityAnubis::KillAnubitos() {
    // Walks a copy, so the loop stays valid if a summon leads to a change in capsAffected.
    const auto minions = capsAffected;
    for (const auto& ref : minions) {
        CapController* cap = ref.get();
        if (cap && CharacterId(cap) == kMinion) cap->SummonCharacter(0, LevelOfSide(cap));
    }
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilityAnubis::KillAnubitos);
    }
}

void AbilityAnubis::OnDestroy() {
    // An ability ended without its owner's character being replaced (the end of the match) must not be
    // called by the cap afterwards.
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnDead.Remove(this, &AbilityAnubis::KillAnubitos);
    }
    AbilityBase::OnDestroy();
}
