/*
 * Lets the owner pass through caps by changing collision layers for the length of a shot. DoAction
 * saves and swaps the layers, and StopRoutine watches the owner's speed until RestablishDash puts
 * the saved layers back. A ball hit or FinishAbility can get there sooner. EffectRoutine runs
 * beside this and retires the dash effect a little before the layers return.
 */
#include "cards/AbilityDash.h"

#include "cards/AbilityBank.h"
#include "cards/AbilityController.h"
#include "cards/AbilityHologram.h"
#include "cards/CharacterBase.h"
#include "cards/Hologram.h"
#include "engine/GameObject.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"

void AbilityDash::SubscribeEvents() {
    AbilityBase::SubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnHitBall.Add(this, &AbilityDash::RestablishDash);
    }
}

void AbilityDash::UnsubscribeEvents() {
    AbilityBase::UnsubscribeEvents();
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        owner->capEvents->OnHitBall.Remove(this, &AbilityDash::RestablishDash);
    }
}

bool AbilityDash::PassesAtLevel(int32_t level, Structs::CapSize size) {
    switch (size) {
        case Structs::CapSize::Small:
            return true;
        case Structs::CapSize::Medium:
            return level > 1;
        case Structs::CapSize::Big:
            return level == 3;
    }
    // Reached only by a size value outside the three cases, which no dash passes.
    return false;
}

engine::GameObject* AbilityDash::PassableHologram(const CapController* cap) const {
    CharacterBase* character = CharacterOf(cap);
    AbilityController* controller = character ? character->abilityController : nullptr;
    auto* ability =
        controller ? dynamic_cast<AbilityHologram*>(controller->ExistAbility(AbilityIds::Hologram)) : nullptr;
    Hologram* copy = ability ? ability->hologramActived.get() : nullptr;
    // The test of copy also covers a missing ability, so abilityLevel is read only when there is
    // one. A level 2 hologram stops a level 1 dash, while equal levels let it pass.
    if (!copy || ability->abilityLevel > abilityLevel) return nullptr;
    return copy->gameObject();
}

void AbilityDash::DoAction(CapController* cap) {
    ++amountActions;
    CapController* owner = capController.get();
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (!cap || !owner || !scene) return;
    if (engine::GameObject* effect = dashEffect.get()) effect->SetActive(true);
    // Read before the owner's layer changes: when cap is the owner, reading it afterwards would
    // save the dashing layer as the one to return to.
    capLayer = cap->gameObject()->layer();
    owner->gameObject()->SetLayer(kLayerDashing);
    capsLayer.clear();
    for (const auto& side : scene->listPlayers) {
        if (!side) continue;
        for (const auto& ref : side->listCaps) {
            CapController* other = ref.get();
            if (!other || other == owner || !other->capPhysics) continue;
            if (engine::GameObject* hologram = PassableHologram(other)) hologram->SetLayer(kLayerPassable);
            if (Passes(other->capPhysics->CapSize)) {
                // The old layer has to be stored before SetLayer overwrites it, since
                // RestablishDash has no other source for it.
                capsLayer.emplace_back(ref, other->gameObject()->layer());
                other->gameObject()->SetLayer(kLayerPassable);
            }
        }
    }
    // Stops the speed watch of an earlier dash, which would otherwise end the new one.
    StopAllRoutines();
    StartRoutine(StopRoutine());
}

engine::Routine AbilityDash::StopRoutine() {
    // A speed read while the owner still stands would end both loops at once, so the shot gets a
    // moment to start.
    co_await engine::WaitForSeconds(0.1f);
    auto speed = [this] {
        CapController* owner = capController.get();
        // A missing owner or missing physics reads as 0, which ends the loops and still leads to
        // RestablishDash.
        return owner && owner->capPhysics ? owner->capPhysics->lastSquareMagnitude : 0.0f;
    };
    while (speed() > 16.0f) co_await engine::WaitForEndOfFrame();
    // The limits are squared speeds: the effect is retired at a speed of 4 (16 squared) and the
    // layers return at 2 (4 squared).
    StartRoutine(EffectRoutine());
    while (speed() > 4.0f) co_await engine::WaitForEndOfFrame();
    RestablishDash();
}

engine::Routine AbilityDash::EffectRoutine() {
    engine::GameObject* effect = dashEffect.get();
    if (!effect) co_return;
    // Detached, the effect no longer follows the owner while it runs out; a second later it is put
    // back, centred and hidden for the next dash.
    effect->SetParent(nullptr, true);
    co_await engine::WaitForSeconds(1.0f);
    if ((effect = dashEffect.get())) {
        effect->SetParent(gameObject(), false);
        effect->SetLocalPosition(engine::Vector3());
        effect->SetActive(false);
    }
}

// Can run more than once per dash, for example on a ball hit and again from StopRoutine: by then
// capsLayer is empty and the owner just gets the same layer again.
void AbilityDash::RestablishDash() {
    if (CapController* owner = capController.get()) owner->gameObject()->SetLayer(capLayer);
    for (const auto& [ref, layer] : capsLayer) {
        CapController* cap = ref.get();
        if (!cap) continue;
        cap->gameObject()->SetLayer(layer);
        if (engine::GameObject* hologram = PassableHologram(cap)) hologram->SetLayer(layer);
    }
    capsLayer.clear();
}
